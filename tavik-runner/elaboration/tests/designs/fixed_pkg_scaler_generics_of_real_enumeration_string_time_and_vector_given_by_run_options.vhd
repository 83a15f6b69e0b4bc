library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_pkg.all;
use ieee.fixed_float_types.all;
entity tb is
  generic (GAIN : real := 1.0; SHIFT : integer := 0; STYLE : fixed_round_style_type := fixed_round;
           NAME : string := "default"; EN : boolean := true; PERIOD : time := 10 ns; BITS : std_logic_vector(3 downto 0) := "0000");
end entity;
architecture sim of tb is
begin
  process
    variable x : sfixed(3 downto -4);
  begin
    x := resize(to_sfixed(1.40625, 3, -6) * GAIN, 3, -4, fixed_saturate, STYLE);
    report NAME & ": gain " & real'image(GAIN) & " x " & to_string(x) & " shifted " & to_string(scalb(x, SHIFT))
      & " en " & boolean'image(EN) & " period " & time'image(PERIOD) & " bits " & to_string(BITS) & " style " & fixed_round_style_type'image(STYLE);
    wait;
  end process;
end architecture;
