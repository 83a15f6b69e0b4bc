library utils;
use utils.scale_pkg.all;
entity scaler is
  port (a : in integer; y : out integer);
end entity scaler;
architecture rtl of scaler is
begin
  y <= scale(a);
end architecture rtl;
