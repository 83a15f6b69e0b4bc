library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sb_pkg is
  type scoreboard_t is protected
    procedure push(v : std_logic_vector(15 downto 0));
    procedure check(v : std_logic_vector(15 downto 0));
    impure function pending return natural;
    impure function matched return natural;
    impure function errors return natural;
  end protected scoreboard_t;
end package sb_pkg;

package body sb_pkg is
  type scoreboard_t is protected body
    type item_t;
    type item_ptr is access item_t;
    type item_t is record
      value : std_logic_vector(15 downto 0);
      next_item : item_ptr;
    end record;
    variable head, tail : item_ptr := null;
    variable count, ok_count, err_count : natural := 0;

    procedure push(v : std_logic_vector(15 downto 0)) is
      variable item : item_ptr;
    begin
      item := new item_t'(value => v, next_item => null);
      if tail = null then
        head := item;
      else
        tail.next_item := item;
      end if;
      tail := item;
      count := count + 1;
    end procedure push;

    procedure check(v : std_logic_vector(15 downto 0)) is
      variable old : item_ptr;
    begin
      if head = null then
        report "unexpected item " & to_hstring(v) severity error;
        err_count := err_count + 1;
        return;
      end if;
      if head.value /= v then
        report "mismatch: got " & to_hstring(v) & ", expected " & to_hstring(head.value) severity error;
        err_count := err_count + 1;
      else
        ok_count := ok_count + 1;
      end if;
      old := head;
      head := head.next_item;
      if head = null then
        tail := null;
      end if;
      deallocate(old);
      count := count - 1;
    end procedure check;

    impure function pending return natural is
    begin
      return count;
    end function pending;

    impure function matched return natural is
    begin
      return ok_count;
    end function matched;

    impure function errors return natural is
    begin
      return err_count;
    end function errors;
  end protected body scoreboard_t;
end package body sb_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

-- A two-entry skid buffer that adds one to each word.
entity skid_incr is
  port (
    clk     : in  std_logic;
    rst     : in  std_logic;
    s_valid : in  std_logic;
    s_ready : out std_logic;
    s_data  : in  std_logic_vector(15 downto 0);
    m_valid : out std_logic;
    m_ready : in  std_logic;
    m_data  : out std_logic_vector(15 downto 0));
end entity skid_incr;

architecture rtl of skid_incr is
  type slot_array is array (0 to 1) of std_logic_vector(15 downto 0);
  signal slots : slot_array;
  signal used  : natural range 0 to 2 := 0;
  signal rd    : natural range 0 to 1 := 0;
  signal wr    : natural range 0 to 1 := 0;
begin
  s_ready <= '1' when used < 2 else '0';
  m_valid <= '1' when used > 0 else '0';
  m_data  <= slots(rd);

  process (clk)
    variable push, pop : boolean;
    variable n : natural range 0 to 2;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        used <= 0;
        rd <= 0;
        wr <= 0;
      else
        push := s_valid = '1' and used < 2;
        pop  := m_ready = '1' and used > 0;
        n := used;
        if push then
          slots(wr) <= std_logic_vector(unsigned(s_data) + 1);
          wr <= 1 - wr;
          n := n + 1;
        end if;
        if pop then
          rd <= 1 - rd;
          n := n - 1;
        end if;
        used <= n;
      end if;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal s_valid, s_ready, m_valid, m_ready : std_logic := '0';
  signal s_data, m_data : std_logic_vector(15 downto 0) := (others => '0');
  signal running : boolean := true;
  shared variable sb : scoreboard_t;
  constant WORDS : natural := 40;

  impure function lfsr_next(v : std_logic_vector(7 downto 0)) return std_logic_vector is
  begin
    return v(6 downto 0) & (v(7) xor v(5) xor v(4) xor v(3));
  end function lfsr_next;
begin
  clk <= not clk after 5 ns when running;

  dut : entity work.skid_incr
    port map (clk, rst, s_valid, s_ready, s_data, m_valid, m_ready, m_data);

  source : process
    variable lfsr : std_logic_vector(7 downto 0) := x"5D";
    variable sent : natural := 0;
    variable stalls : natural := 0;
  begin
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    rst <= '0';
    while sent < WORDS loop
      lfsr := lfsr_next(lfsr);
      if lfsr(0) = '1' then
        s_valid <= '1';
        s_data  <= std_logic_vector(to_unsigned(sent * 37 mod 65536, 16));
        loop
          wait until rising_edge(clk);
          exit when s_ready = '1';
          stalls := stalls + 1;
        end loop;
        sb.push(std_logic_vector(to_unsigned(sent * 37 + 1, 16)));
        sent := sent + 1;
      else
        s_valid <= '0';
        wait until rising_edge(clk);
      end if;
    end loop;
    s_valid <= '0';
    report "source done: " & integer'image(sent) & " words, " & integer'image(stalls) & " stalls";
    wait;
  end process;

  sink : process
    variable lfsr : std_logic_vector(7 downto 0) := x"A3";
    variable got : natural := 0;
  begin
    wait until rst = '0';
    while got < WORDS loop
      lfsr := lfsr_next(lfsr);
      m_ready <= lfsr(1) or lfsr(2);
      wait until rising_edge(clk);
      if m_valid = '1' and m_ready = '1' then
        sb.check(m_data);
        got := got + 1;
      end if;
    end loop;
    m_ready <= '0';
    wait for 20 ns;
    report "matched " & integer'image(sb.matched) & ", errors " & integer'image(sb.errors)
      & ", pending " & integer'image(sb.pending);
    running <= false;
    if sb.errors = 0 and sb.pending = 0 then
      std.env.finish;
    else
      std.env.stop(2);
    end if;
    wait;
  end process;
end architecture sim;
