# Debian packages that building, testing and running Voltrix need; sourced by the scripts.
VOLTRIX_PACKAGES=(
  g++ cmake pkg-config
  clang libclang-rt-14-dev
  qt6-base-dev qt6-svg-dev
  libsqlcipher-dev
  libbenchmark-dev
  fonts-liberation
  xvfb xauth poppler-utils
  help2man dpkg-dev file man-db desktop-file-utils appstream shared-mime-info
)

# Installs whatever of VOLTRIX_PACKAGES is missing; quiet and quick when nothing is.
voltrix_install_packages() {
  local missing=()
  for package in "${VOLTRIX_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  ((${#missing[@]} == 0)) && return 0
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages need root: run this script as root (or with sudo)." >&2
    return 1
  fi
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
