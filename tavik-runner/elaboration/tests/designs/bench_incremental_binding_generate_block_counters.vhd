-- Counters bound by configuration specifications in the architecture, whose open generics a
-- configuration declaration then fills in by incremental binding, per generate index and inside
-- a block statement of each generated lane.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (STEP : natural; LIMIT : natural; NAME : string);
  port (clk, rst : in std_logic; count : out natural; wrapped : out boolean);
end entity counter;

architecture rtl of counter is
begin
  process (clk, rst)
    variable c : natural := 0;
  begin
    if rst = '1' then
      c := 0;
      wrapped <= false;
    elsif rising_edge(clk) then
      c := c + STEP;
      wrapped <= c >= LIMIT;
      if c >= LIMIT then
        c := c - LIMIT;
      end if;
    end if;
    count <= c;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

entity top is
end entity top;

architecture sim of top is
  component cnt is
    generic (STEP : natural := 1; LIMIT : natural := 10);
    port (clk, rst : in std_logic; count : out natural; wrapped : out boolean);
  end component;
  type counts_t is array (0 to 2) of natural;
  type flags_t is array (0 to 2) of boolean;
  signal clk, rst : std_logic := '0';
  signal counts, inner : counts_t;
  signal wraps, inner_wraps : flags_t;
begin
  lanes : for i in 0 to 2 generate
    for all : cnt use entity work.counter(rtl) generic map (STEP => STEP, LIMIT => LIMIT, NAME => "outer");
  begin
    c : cnt generic map (STEP => i + 1) port map (clk, rst, counts(i), wraps(i));
    blk : block
      for c2 : cnt use entity work.counter(rtl) generic map (STEP => STEP, LIMIT => LIMIT, NAME => "inner");
    begin
      c2 : cnt generic map (LIMIT => 4 + i) port map (clk => clk, rst => rst, count => inner(i),
                                                     wrapped => inner_wraps(i));
    end block blk;
  end generate lanes;

  process
  begin
    rst <= '1';
    wait for 1 ns;
    rst <= '0';
    for t in 1 to 4 loop
      clk <= '1';
      wait for 1 ns;
      clk <= '0';
      wait for 1 ns;
      for i in 0 to 2 loop
        report "t" & integer'image(t) & " lane " & integer'image(i) & " outer "
          & integer'image(counts(i)) & " " & boolean'image(wraps(i)) & " inner "
          & integer'image(inner(i)) & " " & boolean'image(inner_wraps(i));
      end loop;
    end loop;
    wait;
  end process;
end architecture sim;

configuration tb of top is
  for sim
    for lanes(0)
      for c : cnt
        generic map (LIMIT => 3);
      end for;
      for blk
        for c2 : cnt
          generic map (STEP => 2);
        end for;
      end for;
    end for;
    for lanes(1 to 2)
      for c : cnt
        generic map (LIMIT => 5);
      end for;
      for blk
        for c2 : cnt
          generic map (STEP => 3);
        end for;
      end for;
    end for;
  end for;
end configuration tb;
