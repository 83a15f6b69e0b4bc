-- A synchronous FIFO whose storage and pointer logic come from a generic package instantiated in the
-- architecture with the entity's generics; a block-structured wrapper configured by nested block
-- configurations.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package ring_pkg is
  generic (DEPTH : positive; type item_t; function image(x : item_t) return string);
  subtype index_t is natural range 0 to DEPTH - 1;
  type store_t is array (index_t) of item_t;
  function next_index(i : index_t) return index_t;
  function describe(s : store_t; head, count : natural) return string;
end package;

package body ring_pkg is
  function next_index(i : index_t) return index_t is
  begin
    if i = DEPTH - 1 then
      return 0;
    end if;
    return i + 1;
  end function;

  function describe(s : store_t; head, count : natural) return string is
  begin
    if count = 0 then
      return "";
    end if;
    return image(s(head)) & " " & describe(s, next_index(head), count - 1);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sync_fifo is
  generic (WIDTH : positive := 8; DEPTH : positive := 4);
  port (clk, rst : in std_logic;
        push, pop : in std_logic;
        din : in std_logic_vector(WIDTH - 1 downto 0);
        dout : out std_logic_vector(WIDTH - 1 downto 0);
        full, empty : out std_logic;
        level : out natural range 0 to DEPTH);
end entity;

architecture rtl of sync_fifo is
  function hex(v : std_logic_vector) return string is
  begin
    return to_hstring(v);
  end function;
  package ring is new work.ring_pkg
    generic map (DEPTH => DEPTH, item_t => std_logic_vector(WIDTH - 1 downto 0), image => hex);
  use ring.all;
  signal store : store_t;
  signal head, tail : index_t := 0;
  signal count : natural range 0 to DEPTH := 0;
begin
  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  level <= count;
  dout <= store(head);

  process (clk)
    variable n : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        head <= 0;
        tail <= 0;
        count <= 0;
      else
        n := count;
        if push = '1' and count < DEPTH then
          store(tail) <= din;
          tail <= next_index(tail);
          n := n + 1;
        end if;
        if pop = '1' and count > 0 then
          head <= next_index(head);
          n := n - 1;
        end if;
        count <= n;
      end if;
    end if;
  end process;

  dump : postponed process (clk)
  begin
    if falling_edge(clk) and count = DEPTH then
      report "full: " & describe(store, head, count);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity fifo_pair is
  port (clk, rst, push, pop : in std_logic;
        din : in std_logic_vector(7 downto 0);
        dout : out std_logic_vector(7 downto 0);
        empty : out std_logic);
end entity;

architecture structure of fifo_pair is
  component fifo is
    generic (WIDTH : positive; DEPTH : positive);
    port (clk, rst : in std_logic;
          push, pop : in std_logic;
          din : in std_logic_vector(WIDTH - 1 downto 0);
          dout : out std_logic_vector(WIDTH - 1 downto 0);
          full, empty : out std_logic;
          level : out natural range 0 to DEPTH);
  end component;
  signal mid : std_logic_vector(7 downto 0);
  signal mid_empty, second_full : std_logic;
  signal move : std_logic;
begin
  move <= not mid_empty and not second_full;
  front : block
  begin
    f : fifo generic map (WIDTH => 8, DEPTH => 3)
      port map (clk => clk, rst => rst, push => push, pop => move, din => din, dout => mid,
                full => open, empty => mid_empty, level => open);
  end block;
  back : block
  begin
    inner : block
    begin
      f : fifo generic map (WIDTH => 8, DEPTH => 5)
        port map (clk => clk, rst => rst, push => move, pop => pop, din => mid, dout => dout,
                  full => second_full, empty => empty, level => open);
    end block;
  end block;
end architecture;

configuration pair_cfg of fifo_pair is
  for structure
    for front
      for f : fifo
        use entity work.sync_fifo(rtl);
      end for;
    end for;
    for back
      for inner
        for all : fifo
          use entity work.sync_fifo(rtl);
        end for;
      end for;
    end for;
  end for;
end configuration;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal push, pop : std_logic := '0';
  signal din, dout : std_logic_vector(7 downto 0);
  signal empty : std_logic;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : configuration work.pair_cfg
    port map (clk => clk, rst => rst, push => push, pop => pop, din => din, dout => dout, empty => empty);

  process
    variable expect : natural := 0;
  begin
    wait until falling_edge(clk);
    rst <= '0';
    for i in 1 to 10 loop
      push <= '1';
      din <= std_logic_vector(to_unsigned(i * 7, 8));
      wait until falling_edge(clk);
    end loop;
    push <= '0';
    for w in 1 to 6 loop
      wait until falling_edge(clk);
    end loop;
    while empty = '0' loop
      expect := expect + 1;
      assert to_integer(unsigned(dout)) = expect * 7
        report "got " & to_hstring(dout) & ", expected " & integer'image(expect * 7) severity error;
      pop <= '1';
      wait until falling_edge(clk);
      pop <= '0';
      wait until falling_edge(clk);
    end loop;
    report "drained " & integer'image(expect) & " items";
    done <= true;
    wait;
  end process;
end architecture;
