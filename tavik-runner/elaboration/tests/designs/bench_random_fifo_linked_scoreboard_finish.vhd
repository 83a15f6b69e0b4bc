-- A synchronous FIFO under random pushes and pops from ieee.math_real's uniform, a protected
-- scoreboard that keeps the expected words in a linked queue, a checker process comparing every
-- popped word, and std.env.finish with the number of mismatches; one fault is planted in the DUT
-- by a generic that corrupts a word when the FIFO wraps the third time.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fifo is
  generic (DEPTH : positive; WIDTH : positive; FAULT_AT_WRAP : natural := 0);
  port (
    clk, rst : in std_logic;
    push, pop : in std_logic;
    din : in std_logic_vector(WIDTH - 1 downto 0);
    dout : out std_logic_vector(WIDTH - 1 downto 0);
    full, empty : out std_logic);
end entity fifo;

architecture rtl of fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal rd, wr : natural range 0 to DEPTH - 1 := 0;
  signal used : natural range 0 to DEPTH := 0;
begin
  process (clk)
    variable n : natural range 0 to DEPTH;
    variable wraps : natural := 0;
    variable word : std_logic_vector(WIDTH - 1 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd <= 0;
        wr <= 0;
        used <= 0;
      else
        n := used;
        if push = '1' and n < DEPTH then
          word := din;
          if wr = DEPTH - 1 then
            wraps := wraps + 1;
            if wraps = FAULT_AT_WRAP then
              word(0) := not word(0);
            end if;
          end if;
          mem(wr) <= word;
          wr <= (wr + 1) mod DEPTH;
          n := n + 1;
        end if;
        if pop = '1' and used > 0 then
          rd <= (rd + 1) mod DEPTH;
          n := n - 1;
        end if;
        used <= n;
      end if;
    end if;
  end process;
  dout <= mem(rd);
  full <= '1' when used = DEPTH else '0';
  empty <= '1' when used = 0 else '0';
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;

package sb_pkg is
  type scoreboard_t is protected
    procedure expect (w : std_logic_vector);
    procedure check (w : std_logic_vector; at : time);
    impure function mismatches return natural;
    impure function checked return natural;
    impure function outstanding return natural;
  end protected scoreboard_t;
end package sb_pkg;

package body sb_pkg is
  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      word : std_logic_vector(15 downto 0);
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr;
    variable n_bad, n_checked, n_out : natural := 0;

    procedure expect (w : std_logic_vector) is
      variable node : node_ptr := new node_t'(word => w, next_node => null);
    begin
      if tail = null then
        head := node;
      else
        tail.next_node := node;
      end if;
      tail := node;
      n_out := n_out + 1;
    end procedure;

    procedure check (w : std_logic_vector; at : time) is
      variable old : node_ptr := head;
    begin
      n_checked := n_checked + 1;
      if old = null then
        report "popped " & to_hstring(w) & " with nothing expected" severity error;
        n_bad := n_bad + 1;
        return;
      end if;
      if old.word /= w then
        report "mismatch at " & time'image(at) & ": got " & to_hstring(w) & " expected "
          & to_hstring(old.word) severity error;
        n_bad := n_bad + 1;
      end if;
      head := old.next_node;
      if head = null then
        tail := null;
      end if;
      deallocate(old);
      n_out := n_out - 1;
    end procedure;

    impure function mismatches return natural is
    begin
      return n_bad;
    end function;

    impure function checked return natural is
    begin
      return n_checked;
    end function;

    impure function outstanding return natural is
    begin
      return n_out;
    end function;
  end protected body scoreboard_t;
end package body sb_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.sb_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk, rst : std_logic := '1';
  signal push, pop : std_logic := '0';
  signal din, dout : std_logic_vector(15 downto 0);
  signal full, empty : std_logic;
  shared variable sb : scoreboard_t;
begin
  clk <= not clk after 5 ns;

  dut : entity work.fifo
    generic map (DEPTH => 4, WIDTH => 16, FAULT_AT_WRAP => 3)
    port map (clk, rst, push, pop, din, dout, full, empty);

  stim : process
    variable s1, s2 : positive := 42;
    variable r : real;
    variable pushes, pops : natural := 0;
  begin
    wait until falling_edge(clk);
    rst <= '0';
    for cycle in 1 to 60 loop
      uniform(s1, s2, r);
      push <= '0';
      pop <= '0';
      if r < 0.55 and full = '0' then
        push <= '1';
        din <= std_logic_vector(to_unsigned(integer(r * 60000.0), 16));
        sb.expect(std_logic_vector(to_unsigned(integer(r * 60000.0), 16)));
        pushes := pushes + 1;
      end if;
      uniform(s1, s2, r);
      if r < 0.5 and empty = '0' then
        pop <= '1';
        sb.check(dout, now);
        pops := pops + 1;
      end if;
      wait until falling_edge(clk);
    end loop;
    push <= '0';
    pop <= '0';
    report "pushes " & integer'image(pushes) & " pops " & integer'image(pops) & " checked "
      & integer'image(sb.checked) & " outstanding " & integer'image(sb.outstanding) & " mismatches "
      & integer'image(sb.mismatches);
    std.env.finish(sb.mismatches);
    wait;
  end process;
end architecture sim;
