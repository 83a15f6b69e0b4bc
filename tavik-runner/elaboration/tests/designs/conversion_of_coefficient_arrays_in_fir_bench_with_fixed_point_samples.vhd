library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use ieee.fixed_pkg.all;
package fir_pkg is
  type coef is range -128 to 127;
  type coefs is array (natural range <>) of coef;
  type ints is array (natural range <>) of integer;
  type sample is record v : sfixed(7 downto -8); valid : boolean; end record;
  type samples is array (natural range <>) of sample;
  constant no_sample : sample := (v => (others => '0'), valid => false);
  function "*"(l : sample; r : coef) return sfixed;
  function "+"(l, r : sample) return sample;
  function to_sample(x : real) return sample;
  function to_sample(x : integer) return sample;
  function to_string(s : sample) return string;
  function sum(c : coefs) return integer;
  function sum(c : ints) return integer;
  function scale(c : ints; k : integer) return coefs;
end;
package body fir_pkg is
  function "*"(l : sample; r : coef) return sfixed is
  begin return resize(l.v * to_sfixed(integer(r), 7, 0), 15, -8); end;
  function "+"(l, r : sample) return sample is
  begin return (v => resize(l.v + r.v, 7, -8), valid => l.valid and r.valid); end;
  function to_sample(x : real) return sample is begin return (v => to_sfixed(x, 7, -8), valid => true); end;
  function to_sample(x : integer) return sample is begin return to_sample(real(x)); end;
  function to_string(s : sample) return string is
  begin
    if not s.valid then return "--"; end if;
    return real'image(to_real(s.v));
  end;
  function sum(c : coefs) return integer is
    variable s : integer := 0;
  begin for i in c'range loop s := s + integer(c(i)); end loop; return s; end;
  function sum(c : ints) return integer is begin return sum(coefs(c)); end;
  function scale(c : ints; k : integer) return coefs is
    variable r : ints(c'range);
  begin for i in c'range loop r(i) := c(i) * k; end loop; return coefs(r); end;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use ieee.fixed_pkg.all;
use work.fir_pkg.all;
entity fir is
  generic (taps : coefs);
  port (clk : in std_logic; x : in sample; y : out sample);
end;
architecture rtl of fir is
  signal line : samples(taps'range) := (others => no_sample);
begin
  process (clk)
    variable acc : sfixed(19 downto -8);
    variable all_valid : boolean;
  begin
    if rising_edge(clk) then
      line <= x & line(line'low to line'high - 1);
      acc := (others => '0');
      all_valid := x.valid;
      acc := resize(acc + x * taps(taps'low), acc'high, acc'low);
      for i in taps'low + 1 to taps'high loop
        acc := resize(acc + line(i - 1) * taps(i), acc'high, acc'low);
        all_valid := all_valid and line(i - 1).valid;
      end loop;
      y <= (v => resize(acc, 7, -8), valid => all_valid);
    end if;
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all; use ieee.fixed_pkg.all;
use work.fir_pkg.all;
entity tb is end;
architecture sim of tb is
  constant raw : ints := (1, 2, 1);
  constant taps : coefs := coefs(raw);
  signal clk : std_logic := '0';
  signal x, y, y2 : sample := no_sample;
  signal stop : boolean := false;
  type reals is array (natural range <>) of real;
  constant stim : reals := (1.0, 0.5, -0.25, 2.0, 0.0, 0.0);
begin
  clk <= not clk after 5 ns when not stop;
  f1 : entity work.fir generic map (taps => taps) port map (clk, x, y);
  f2 : entity work.fir generic map (taps => scale(raw, -1) & coef'(3)) port map (clk => clk, x => x, y => y2);
  process
  begin
    report "sum " & integer'image(sum(taps)) & " " & integer'image(sum(raw)) & " " & integer'image(sum(scale(raw, 4)));
    report "sum lit " & integer'image(sum(coefs'(1, -1, 5))) & " " & integer'image(sum(ints'(100, 20)));
    for i in stim'range loop
      x <= to_sample(stim(i));
      wait until rising_edge(clk);
      wait for 1 ns;
      report "t" & integer'image(i) & " x=" & to_string(x) & " y=" & to_string(y) & " y2=" & to_string(y2);
    end loop;
    x <= to_sample(1) + to_sample(0.5);
    wait until rising_edge(clk);
    wait for 1 ns;
    report "last y=" & to_string(y) & " y2=" & to_string(y2);
    stop <= true;
    wait;
  end process;
end;
