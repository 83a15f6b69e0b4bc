library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sat_add is
  port (a, b : in unsigned(7 downto 0); y : out unsigned(7 downto 0); ovf : out std_logic);
end entity;

architecture rtl of sat_add is
  signal wide : unsigned(8 downto 0);
begin
  wide <= ('0' & a) + ('0' & b);
  y <= (others => '1') when wide(8) = '1' else wide(7 downto 0);
  ovf <= wide(8);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  signal a, b, y : unsigned(7 downto 0) := (others => '0');
  signal ovf : std_logic;

  function lfsr_next(s : std_logic_vector(15 downto 0)) return std_logic_vector is
    variable fb : std_logic;
  begin
    fb := s(15) xor s(13) xor s(12) xor s(10);
    return s(14 downto 0) & fb;
  end function;
begin
  dut : entity work.sat_add port map (a => a, b => b, y => y, ovf => ovf);

  process
    variable seed1 : positive := 42;
    variable seed2 : positive := 7;
    variable r : real;
    variable lfsr : std_logic_vector(15 downto 0) := x"ACE1";
    variable exp_y : natural;
    variable n_ovf, n_checks, checksum : natural := 0;
    variable hist : integer_vector(0 to 3) := (others => 0);
  begin
    for i in 1 to 200 loop
      uniform(seed1, seed2, r);
      assert r > 0.0 and r < 1.0 report "uniform out of range" severity failure;
      a <= to_unsigned(integer(trunc(r * 256.0)), 8);
      hist(integer(trunc(r * 4.0))) := hist(integer(trunc(r * 4.0))) + 1;
      lfsr := lfsr_next(lfsr);
      b <= unsigned(lfsr(7 downto 0));
      wait for 1 ns;
      exp_y := minimum(to_integer(a) + to_integer(b), 255);
      assert to_integer(y) = exp_y
        report "y=" & integer'image(to_integer(y)) & " expected " & integer'image(exp_y) severity error;
      assert (ovf = '1') = (to_integer(a) + to_integer(b) > 255)
        report "ovf wrong at " & time'image(now) severity error;
      if ovf = '1' then n_ovf := n_ovf + 1; end if;
      n_checks := n_checks + 1;
      checksum := (checksum * 31 + to_integer(y)) mod 65521;
    end loop;
    report "checks=" & integer'image(n_checks) & " overflows=" & integer'image(n_ovf)
      & " checksum=" & integer'image(checksum) & " lfsr=" & to_hstring(lfsr);
    report "quartiles " & integer'image(hist(0)) & " " & integer'image(hist(1)) & " "
      & integer'image(hist(2)) & " " & integer'image(hist(3));
    report "seeds now " & integer'image(seed1) & " " & integer'image(seed2);
    assert n_ovf > 10 and n_ovf < 190 report "suspicious overflow count" severity error;
    std.env.finish;
    wait;
  end process;
end architecture;
