-- A filter bank whose accumulating units add a product twice the width of their sum to it: the
-- assignment to the accumulator variable fails at the first clock edge with a length mismatch.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bank_pkg is
  type kind_t is (pass, invert, accum, shift);
  type kinds_t is array (natural range <>) of kind_t;
  type tap_t is record
    value : signed(11 downto 0);
    hits : natural;
  end record;
  type taps_t is array (natural range <>) of tap_t;
end package bank_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bank_pkg.all;

entity unit is
  generic (GAIN : integer := 1; NAME : string := "?"; ACC : boolean := false);
  port (clk : in std_logic; x : in signed; y : out tap_t);
end entity unit;

architecture rtl of unit is
begin
  process (clk)
    variable sum : signed(y.value'range) := (others => '0');
    variable n : natural := 0;
  begin
    if rising_edge(clk) then
      if ACC then
        sum := sum + resize(x, sum'length) * GAIN;
      else
        sum := resize(x * GAIN, sum'length);
      end if;
      n := n + 1;
      y <= (value => sum, hits => n);
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bank_pkg.all;

entity shifter is
  generic (BY : natural);
  port (c : in std_logic; din : in signed; dout : out tap_t);
end entity shifter;

architecture rtl of shifter is
begin
  process (c)
    variable n : natural := 0;
  begin
    if rising_edge(c) then
      n := n + 10;
      dout.value <= shift_left(resize(din, dout.value'length), BY);
      dout.hits <= n;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bank_pkg.all;

entity bank is
  generic (KINDS : kinds_t);
  port (clk : in std_logic; x : in signed; taps : out taps_t(KINDS'range));
end entity bank;

architecture gen of bank is
  component filt is
    generic (G : integer := 1);
    port (clk : in std_logic; x : in signed; y : out tap_t);
  end component;
begin
  slots : for i in KINDS'range generate
  begin
    sel : case KINDS(i) generate
      when p : pass =>
        u : filt generic map (G => 1) port map (clk, x, taps(i));
      when n : invert =>
        u : filt generic map (G => -1) port map (clk, x, taps(i));
      when a : accum =>
        u : filt generic map (G => i) port map (clk, x, taps(i));
      when s : shift =>
        u : filt generic map (G => 2) port map (clk => clk, x => x, y => taps(i));
    end generate sel;
  end generate slots;
end architecture gen;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bank_pkg.all;

entity top is
end entity top;

architecture sim of top is
  constant KINDS : kinds_t := (pass, accum, shift, invert);
  signal clk : std_logic := '0';
  signal x : signed(7 downto 0) := to_signed(3, 8);
  signal taps : taps_t(KINDS'range);
  component bank is
    generic (KINDS : kinds_t);
    port (clk : in std_logic; x : in signed; taps : out taps_t(KINDS'range));
  end component;
begin
  dut : bank generic map (KINDS => KINDS) port map (clk, x, taps);

  process
  begin
    for t in 1 to 3 loop
      clk <= '1';
      wait for 1 ns;
      for i in taps'range loop
        report "t" & integer'image(t) & " " & kind_t'image(KINDS(i)) & integer'image(i) & " value "
          & integer'image(to_integer(taps(i).value)) & " hits " & integer'image(taps(i).hits);
      end loop;
      clk <= '0';
      x <= x - 5;
      wait for 1 ns;
    end loop;
    wait;
  end process;
end architecture sim;

configuration tb of top is
  for sim
    for dut : bank
      use entity work.bank(gen);
      for gen
        for slots
          for sel(p)
            for u : filt
              use entity work.unit(rtl) generic map (GAIN => G, NAME => "pass");
            end for;
          end for;
          for sel(n)
            for u : filt
              use entity work.unit generic map (GAIN => G);
            end for;
          end for;
          for sel(a)
            for u : filt
              use entity work.unit(rtl) generic map (GAIN => G + 1, ACC => true);
            end for;
          end for;
          for sel(s)
            for u : filt
              use entity work.shifter(rtl) generic map (BY => G) port map (c => clk, din => x, dout => y);
            end for;
          end for;
        end for;
      end for;
    end for;
  end for;
end configuration tb;
