-- Slices generated over a descending range, each in a block statement with its own generic and ports,
-- whose component a configuration of the slice bank binds per range of indexes (`g(3 downto 2)`,
-- `g(1 downto 0)`) with a generic the component lacks; the bench's configuration uses that one with a
-- generic map, and each slice's vector output reaches a record port through a conversion function.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package p is
  type pair_t is record
    hi, lo : natural;
  end record;
  type pairs_t is array (natural range <>) of pair_t;
  function split (v : std_logic_vector) return pair_t;
  function join (pr : pair_t) return std_logic_vector;
end package p;

package body p is
  function split (v : std_logic_vector) return pair_t is
    alias x : std_logic_vector(7 downto 0) is v;
  begin
    return (hi => to_integer(unsigned(x(7 downto 4))), lo => to_integer(unsigned(x(3 downto 0))));
  end function;
  function join (pr : pair_t) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(pr.hi, 4)) & std_logic_vector(to_unsigned(pr.lo, 4));
  end function;
end package body p;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;

entity unit is
  generic (W : positive; INIT : std_logic_vector(W - 1 downto 0) := (others => '1'); STEP : natural := 1);
  port (clk : in std_logic; q : out std_logic_vector(W - 1 downto 0) := INIT; k : in pair_t);
end entity unit;

architecture rtl of unit is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      q <= std_logic_vector(unsigned(q) + STEP + k.lo);
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;

entity sub is
  generic (N : positive);
  port (clk : in std_logic; outs : out pairs_t(N - 1 downto 0));
end entity sub;

architecture s of sub is
  component unit_c is
    generic (W : positive; INIT : std_logic_vector(W - 1 downto 0) := (others => '1'));
    port (clk : in std_logic; q : out std_logic_vector(W - 1 downto 0) := INIT; k : in pair_t);
  end component;
begin
  g : for i in N - 1 downto 0 generate
    b : block
      generic (IDX : natural);
      generic map (IDX => i);
      port (o : out pair_t; c : in std_logic);
      port map (o => outs(i), c => clk);
    begin
      u : unit_c generic map (W => 8, INIT => std_logic_vector(to_unsigned(16 * IDX + IDX, 8)))
        port map (clk => c, split(q) => o, k => (hi => 0, lo => IDX));
    end block;
  end generate;
end architecture s;

configuration sub_cfg of sub is
  for s
    for g(3 downto 2)
      for b
        for u : unit_c
          use entity work.unit(rtl) generic map (W => W, INIT => INIT, STEP => 16);
        end for;
      end for;
    end for;
    for g(1 downto 0)
      for b
        for u : unit_c
          use entity work.unit(rtl) generic map (W => W, INIT => INIT, STEP => 2);
        end for;
      end for;
    end for;
  end for;
end configuration sub_cfg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.p.all;

entity top is
end entity top;

architecture t of top is
  component sub_c is
    generic (N : positive);
    port (clk : in std_logic; outs : out pairs_t(N - 1 downto 0));
  end component;
  signal clk : std_logic := '0';
  signal outs : pairs_t(3 downto 0);
begin
  d : sub_c generic map (N => 4) port map (clk, outs);
  process
  begin
    for t in 0 to 2 loop
      wait for 1 ns;
      for i in outs'range loop
        report "t" & integer'image(t) & " o" & integer'image(i) & " " & integer'image(outs(i).hi) & ":"
          & integer'image(outs(i).lo);
      end loop;
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
    end loop;
    wait;
  end process;
end architecture t;

configuration tb of top is
  for t
    for d : sub_c
      use configuration work.sub_cfg generic map (N => N);
    end for;
  end for;
end configuration tb;
