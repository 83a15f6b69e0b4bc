-- A handshake FIFO controller split into block statements (one with its own
-- generic and port maps, one guarded), passive processes and concurrent
-- assertions in the entity's statement part that check the protocol, buffer
-- ports read back inside the core, and ports with defaults left open.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fifo_ctrl is
  generic (DEPTH : positive := 4);
  port (
    clk    : in std_logic;
    rst    : in std_logic := '0';
    push   : in std_logic;
    pop    : in std_logic;
    flush  : in std_logic := '0';
    level  : buffer natural range 0 to DEPTH;
    full   : buffer std_logic;
    empty  : buffer std_logic;
    events : out natural);
begin
  -- protocol checks: passive, no drivers
  no_push_when_full : assert not (rising_edge(clk) and push = '1' and full = '1' and pop = '0')
    report "push while full" severity warning;
  watch : process (clk)
    variable pops : natural := 0;
  begin
    if rising_edge(clk) and pop = '1' then
      if empty = '1' then
        report "pop while empty at level " & integer'image(level) severity warning;
      end if;
      pops := pops + 1;
    end if;
  end process;
end entity;

architecture rtl of fifo_ctrl is
  signal do_push, do_pop : std_logic;
  signal count : natural := 0;
begin
  gate : block is
  begin
    do_push <= push and not full;
    do_pop <= pop and not empty;
  end block;

  counter : block is
    generic (MAXV : natural);
    generic map (MAXV => DEPTH);
    port (c : in std_logic; r : in std_logic; up, down : in std_logic; q : buffer natural range 0 to MAXV);
    port map (c => clk, r => rst or flush, up => do_push, down => do_pop, q => level);
  begin
    process (c)
    begin
      if rising_edge(c) then
        if r = '1' then
          q <= 0;
        elsif up = '1' and down = '0' then
          q <= q + 1;
        elsif down = '1' and up = '0' then
          q <= q - 1;
        end if;
      end if;
    end process;
  end block;

  full <= '1' when level = DEPTH else '0';
  empty <= '1' when level = 0 else '0';

  -- counts the cycles on which the level changes: a guarded block samples the
  -- strobe, a process in it counts
  tally : block (clk'event and clk = '1') is
    signal strobe : std_logic := '0';
    signal n : natural := 0;
  begin
    strobe <= guarded do_push xor do_pop;
    process (clk)
    begin
      if rising_edge(clk) and strobe = '1' then
        n <= n + 1;
      end if;
    end process;
    events <= n;
  end block;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal push, pop : std_logic := '0';
  signal level : natural;
  signal full, empty : std_logic;
  signal events : natural;
  signal lvl2 : natural;
  signal e2 : std_logic;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.fifo_ctrl
    generic map (DEPTH => 3)
    port map (clk => clk, push => push, pop => pop, level => level, full => full, empty => empty, events => events);

  -- a second one with every optional input left open or unassociated
  idle : entity work.fifo_ctrl
    port map (clk => clk, rst => open, push => '0', pop => '0', level => lvl2, full => open, empty => e2, events => open);

  process
  begin
    wait until falling_edge(clk);
    pop <= '1';                          -- pop while empty: the entity's checker warns
    wait until falling_edge(clk);
    pop <= '0';
    push <= '1';
    for i in 1 to 4 loop                 -- the fourth push hits a full FIFO
      wait until falling_edge(clk);
    end loop;
    assert full = '1' and level = 3 report "should be full" severity error;
    push <= '1';
    pop <= '1';                          -- both while full: only the pop happens
    wait until falling_edge(clk);
    push <= '0';
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    pop <= '0';
    report "level " & integer'image(level) & ", events " & integer'image(events)
      & ", idle instance level " & integer'image(lvl2) & " empty " & std_logic'image(e2);
    assert level = 0 and empty = '1' severity error;
    done <= true;
    wait;
  end process;
end architecture;
