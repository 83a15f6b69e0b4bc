library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
entity fpunit is
  generic (EW : natural := 6; FW : natural := 9; RND : round_type := round_nearest);
  port (x, y : in real; sum, prod : out real; bits : out std_logic_vector(EW + FW downto 0));
end entity;
architecture a of fpunit is
  package fx is new ieee.fixed_generic_pkg
    generic map (fixed_round_style => fixed_round, fixed_overflow_style => fixed_saturate,
                 fixed_guard_bits => 3, no_warning => true);
  package fp is new ieee.float_generic_pkg
    generic map (float_exponent_width => EW, float_fraction_width => FW, float_round_style => RND,
                 float_denormalize => true, float_check_error => true, float_guard_bits => 3,
                 no_warning => true, fixed_pkg => fx);
  use fp.all;
begin
  process (x, y) is
    variable a, b, s : float(EW downto -FW);
  begin
    a := to_float(x, a);
    b := to_float(y, b);
    s := a + b;
    sum <= to_real(s);
    prod <= to_real(a * b);
    bits <= to_slv(s);
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.fixed_float_types.all;
entity tb is end entity;
architecture sim of tb is
  signal x, y : real := 0.0;
  signal s1, p1, s2, p2, s3, p3 : real;
  signal b1 : std_logic_vector(15 downto 0);
  signal b2 : std_logic_vector(11 downto 0);
  signal b3 : std_logic_vector(15 downto 0);
begin
  u1 : entity work.fpunit port map (x, y, s1, p1, b1);
  u2 : entity work.fpunit generic map (EW => 4, FW => 7) port map (x, y, s2, p2, b2);
  u3 : entity work.fpunit generic map (RND => round_zero) port map (x, y, s3, p3, b3);
  process
    type pair is record a, b : real; end record;
    type pairs is array (natural range <>) of pair;
    constant P : pairs := ((1.0, 2.0), (0.1, 0.2), (1000.0, 0.001), (-3.3, 3.2999), (100.0, 100.0), (1.0e-3, -1.0e-3));
  begin
    for i in P'range loop
      x <= P(i).a; y <= P(i).b;
      wait for 1 ns;
      report "x=" & real'image(x) & " y=" & real'image(y)
        & " | s1=" & real'image(s1) & " p1=" & real'image(p1) & " " & to_string(b1)
        & " | s2=" & real'image(s2) & " p2=" & real'image(p2) & " " & to_string(b2)
        & " | s3=" & real'image(s3) & " p3=" & real'image(p3) & " " & to_hstring(b3);
    end loop;
    wait;
  end process;
end architecture;
