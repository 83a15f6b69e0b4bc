library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package kinds_pkg is
  type unit_kind is (ADDER, MULT, SHIFTER, NOP);
  type kinds_t is array (natural range <>) of unit_kind;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity unit is
  generic (K : natural := 0);
  port (a, b : in integer; y : out integer := 0);
end entity;
architecture add of unit is begin y <= a + b + K; end architecture;
architecture mul of unit is begin y <= a * b + K; end architecture;
architecture shl of unit is begin y <= a * 2 ** (b mod 4) + K; end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.kinds_pkg.all;
entity pipeline is
  generic (KINDS : kinds_t; SEL : natural := 1);
  port (x : in integer; y : out integer);
end entity;
architecture str of pipeline is
  component unit is
    generic (K : natural := 0);
    port (a, b : in integer; y : out integer := 0);
  end component;
  type iv is array (KINDS'range) of integer;
  signal t : iv := (others => 0);
  signal first : integer := 0;
begin
  first <= x;
  g : for i in KINDS'range generate
    signal prev : integer := 0;
  begin
    head : if i = KINDS'left generate
      prev <= first;
    elsif KINDS'ascending generate
      prev <= t(i - 1);
    else generate
      prev <= t(i + 1);
    end generate;
    c : case KINDS(i) generate
      when a_alt : ADDER => u : unit generic map (K => i) port map (prev, i, t(i));
      when m_alt : MULT => u : unit port map (a => prev, b => 3, y => t(i));
      when s_alt : SHIFTER | NOP =>
        u : unit generic map (K => SEL) port map (prev, i, t(i));
    end generate;
  end generate;
  y <= t(KINDS'right);
end architecture;

configuration pipe_cfg of pipeline is
  for str
    for g
      for c(a_alt)
        for u : unit use entity work.unit(add); end for;
      end for;
      for c(m_alt)
        for u : unit use entity work.unit(mul); end for;
      end for;
      for c(s_alt)
        for u : unit use entity work.unit(shl); end for;
      end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use work.kinds_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal x, y1, y2 : integer := 0;
  component pipeline is
    generic (KINDS : kinds_t; SEL : natural := 1);
    port (x : in integer; y : out integer);
  end component;
  for p1 : pipeline use configuration work.pipe_cfg;
  for p2 : pipeline use configuration work.pipe_cfg generic map (KINDS => KINDS, SEL => 2);
begin
  p1 : pipeline generic map (KINDS => (ADDER, MULT, SHIFTER, ADDER)) port map (x, y1);
  p2 : pipeline generic map (KINDS => (7 => MULT, 6 => NOP, 5 => ADDER)) port map (x, y2);
  process
  begin
    for i in 0 to 5 loop
      x <= i * 3 - 4;
      wait for 1 ns;
      report "x=" & integer'image(i * 3 - 4) & " y1=" & integer'image(y1) & " y2=" & integer'image(y2);
    end loop;
    wait;
  end process;
end architecture;
