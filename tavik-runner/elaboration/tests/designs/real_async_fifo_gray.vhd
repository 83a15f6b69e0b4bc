-- A synchronous FIFO and an asynchronous FIFO with gray-coded pointers crossing two unrelated clocks
-- through two-flop synchronisers; a reference queue model checks every word read out of both.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fifo_util is
  function bin_to_gray(b : unsigned) return unsigned;
  function gray_to_bin(g : unsigned) return unsigned;
  function clog2(n : positive) return natural;
end package;

package body fifo_util is
  function bin_to_gray(b : unsigned) return unsigned is
  begin
    return b xor shift_right(b, 1);
  end function;

  function gray_to_bin(g : unsigned) return unsigned is
    variable b : unsigned(g'range);
  begin
    b(b'left) := g(g'left);
    for i in g'left - 1 downto g'right loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end function;

  function clog2(n : positive) return natural is
    variable r : natural := 0;
    variable v : natural := n - 1;
  begin
    while v > 0 loop
      r := r + 1;
      v := v / 2;
    end loop;
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fifo_util.all;

entity sync_fifo is
  generic (WIDTH : positive := 8; DEPTH : positive := 8);
  port (
    clk, rst : in std_logic;
    wr_en : in std_logic;
    wr_data : in std_logic_vector(WIDTH - 1 downto 0);
    rd_en : in std_logic;
    rd_data : out std_logic_vector(WIDTH - 1 downto 0);
    full, empty : out std_logic;
    level : out natural range 0 to DEPTH);
end entity;

architecture rtl of sync_fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal wr_ptr, rd_ptr : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;
begin
  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  level <= count;
  rd_data <= mem(rd_ptr);

  process (clk)
    variable do_write, do_read : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wr_ptr <= 0;
        rd_ptr <= 0;
        count <= 0;
      else
        do_write := wr_en = '1' and count < DEPTH;
        do_read := rd_en = '1' and count > 0;
        if do_write then
          mem(wr_ptr) <= wr_data;
          wr_ptr <= (wr_ptr + 1) mod DEPTH;
        end if;
        if do_read then
          rd_ptr <= (rd_ptr + 1) mod DEPTH;
        end if;
        if do_write and not do_read then
          count <= count + 1;
        elsif do_read and not do_write then
          count <= count - 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fifo_util.all;

entity async_fifo is
  generic (WIDTH : positive := 8; ADDR_BITS : positive := 3);
  port (
    wr_clk, wr_rst : in std_logic;
    wr_en : in std_logic;
    wr_data : in std_logic_vector(WIDTH - 1 downto 0);
    full : out std_logic;
    rd_clk, rd_rst : in std_logic;
    rd_en : in std_logic;
    rd_data : out std_logic_vector(WIDTH - 1 downto 0);
    empty : out std_logic);
end entity;

architecture rtl of async_fifo is
  subtype ptr_t is unsigned(ADDR_BITS downto 0);
  type mem_t is array (0 to 2 ** ADDR_BITS - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal wr_bin, wr_gray, rd_bin, rd_gray : ptr_t := (others => '0');
  signal rd_gray_w1, rd_gray_w2 : ptr_t := (others => '0');
  signal wr_gray_r1, wr_gray_r2 : ptr_t := (others => '0');
  signal full_i, empty_i : std_logic;
begin
  full <= full_i;
  empty <= empty_i;

  -- Full when the write pointer has wrapped once more than the read pointer: the top two gray bits differ.
  full_i <= '1' when wr_gray = (not rd_gray_w2(ADDR_BITS downto ADDR_BITS - 1)) & rd_gray_w2(ADDR_BITS - 2 downto 0)
            else '0';
  empty_i <= '1' when rd_gray = wr_gray_r2 else '0';

  write_side : process (wr_clk)
    variable next_bin : ptr_t;
  begin
    if rising_edge(wr_clk) then
      rd_gray_w1 <= rd_gray;
      rd_gray_w2 <= rd_gray_w1;
      if wr_rst = '1' then
        wr_bin <= (others => '0');
        wr_gray <= (others => '0');
      elsif wr_en = '1' and full_i = '0' then
        mem(to_integer(wr_bin(ADDR_BITS - 1 downto 0))) <= wr_data;
        next_bin := wr_bin + 1;
        wr_bin <= next_bin;
        wr_gray <= bin_to_gray(next_bin);
      end if;
    end if;
  end process;

  read_side : process (rd_clk)
    variable next_bin : ptr_t;
  begin
    if rising_edge(rd_clk) then
      wr_gray_r1 <= wr_gray;
      wr_gray_r2 <= wr_gray_r1;
      if rd_rst = '1' then
        rd_bin <= (others => '0');
        rd_gray <= (others => '0');
      elsif rd_en = '1' and empty_i = '0' then
        next_bin := rd_bin + 1;
        rd_bin <= next_bin;
        rd_gray <= bin_to_gray(next_bin);
      end if;
    end if;
  end process;

  rd_data <= mem(to_integer(rd_bin(ADDR_BITS - 1 downto 0)));

  gray_check : process (wr_gray)
    variable previous : ptr_t := (others => '0');
    variable changed : natural;
  begin
    changed := 0;
    for i in ptr_t'range loop
      if wr_gray(i) /= previous(i) then
        changed := changed + 1;
      end if;
    end loop;
    assert changed <= 1 report "gray pointer changed " & integer'image(changed) & " bits" severity error;
    assert gray_to_bin(wr_gray) = wr_bin or wr_rst = '1'
      report "gray decode mismatch " & to_hstring(wr_gray) severity error;
    previous := wr_gray;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fifo_util.all;

entity tb is
end entity;

architecture sim of tb is
  constant WIDTH : positive := 10;
  constant WR_PERIOD : time := 7 ns;
  constant RD_PERIOD : time := 11 ns;
  constant WORDS : positive := 40;

  signal wr_clk, rd_clk, clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal running : boolean := true;

  signal a_wr_en, a_rd_en, a_full, a_empty : std_logic := '0';
  signal a_wr_data, a_rd_data : std_logic_vector(WIDTH - 1 downto 0) := (others => '0');
  signal s_wr_en, s_rd_en, s_full, s_empty : std_logic := '0';
  signal s_wr_data, s_rd_data : std_logic_vector(WIDTH - 1 downto 0) := (others => '0');
  signal s_level : natural range 0 to 5;

  type queue_t is protected
    procedure push(v : natural);
    impure function pop return natural;
    impure function size return natural;
  end protected;

  type queue_t is protected body
    type store_t is array (0 to 63) of natural;
    variable store : store_t;
    variable head, tail, n : natural := 0;
    procedure push(v : natural) is
    begin
      store(tail) := v;
      tail := (tail + 1) mod store'length;
      n := n + 1;
    end procedure;
    impure function pop return natural is
      variable v : natural := store(head);
    begin
      assert n > 0 report "pop of an empty model queue" severity failure;
      head := (head + 1) mod store'length;
      n := n - 1;
      return v;
    end function;
    impure function size return natural is
    begin
      return n;
    end function;
  end protected body;

  shared variable async_model, sync_model : queue_t;

  function pattern(i : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned((i * 37 + 5) mod 2 ** WIDTH, WIDTH));
  end function;
begin
  wr_clk <= not wr_clk after WR_PERIOD / 2 when running;
  rd_clk <= not rd_clk after RD_PERIOD / 2 when running;
  clk <= wr_clk;

  dut_async : entity work.async_fifo
    generic map (WIDTH => WIDTH, ADDR_BITS => 2)
    port map (wr_clk, rst, a_wr_en, a_wr_data, a_full, rd_clk, rst, a_rd_en, a_rd_data, a_empty);

  dut_sync : entity work.sync_fifo
    generic map (WIDTH => WIDTH, DEPTH => 5)
    port map (clk => clk, rst => rst, wr_en => s_wr_en, wr_data => s_wr_data, rd_en => s_rd_en,
              rd_data => s_rd_data, full => s_full, empty => s_empty, level => s_level);

  reset : process
  begin
    wait for 30 ns;
    rst <= '0';
    wait;
  end process;

  async_writer : process
    variable i : natural := 0;
    variable full_cycles, cycle : natural := 0;
  begin
    wait until rst = '0';
    while i < WORDS loop
      wait until rising_edge(wr_clk);
      cycle := cycle + 1;
      if a_wr_en = '1' and a_full = '0' then
        async_model.push(to_integer(unsigned(a_wr_data)));
        i := i + 1;
      elsif a_full = '1' then
        full_cycles := full_cycles + 1;
      end if;
      a_wr_en <= '1' when i < WORDS and (cycle mod 7) /= 3 else '0';
      a_wr_data <= pattern(i);
    end loop;
    a_wr_en <= '0';
    report "async writer done at " & to_string(now) & ", full for " & integer'image(full_cycles)
      & " cycles";
    wait;
  end process;

  async_reader : process
    variable got : natural := 0;
    variable expected : natural;
    variable errors : natural := 0;
  begin
    wait until rst = '0';
    while got < WORDS loop
      wait until rising_edge(rd_clk);
      if a_rd_en = '1' and a_empty = '0' then
        expected := async_model.pop;
        if to_integer(unsigned(a_rd_data)) /= expected then
          report "async word " & integer'image(got) & ": " & to_hstring(a_rd_data) & " /= "
            & integer'image(expected) severity error;
          errors := errors + 1;
        end if;
        got := got + 1;
      end if;
      a_rd_en <= '1' when (now / RD_PERIOD) mod 5 /= 0 else '0';
    end loop;
    a_rd_en <= '0';
    report "async reader: " & integer'image(got) & " words, " & integer'image(errors) & " errors, model holds "
      & integer'image(async_model.size);
    wait;
  end process;

  sync_traffic : process
    variable written, read_back, errors, max_level, cycle : natural := 0;
    variable expected : natural;
  begin
    wait until rst = '0';
    while read_back < WORDS loop
      wait until rising_edge(clk);
      cycle := cycle + 1;
      if s_rd_en = '1' and s_empty = '0' then
        expected := sync_model.pop;
        if to_integer(unsigned(s_rd_data)) /= expected then
          errors := errors + 1;
        end if;
        read_back := read_back + 1;
      end if;
      if s_wr_en = '1' and s_full = '0' then
        sync_model.push(to_integer(unsigned(s_wr_data)));
        written := written + 1;
      end if;
      if s_level > max_level then
        max_level := s_level;
      end if;
      s_wr_en <= '1' when written < WORDS and (written mod 3 /= 2 or s_level < 2) else '0';
      s_wr_data <= pattern(written + 100);
      s_rd_en <= '1' when written > 3 and (cycle mod 4 /= 1) else '0';
    end loop;
    s_wr_en <= '0';
    s_rd_en <= '0';
    report "sync fifo: wrote " & integer'image(written) & ", read " & integer'image(read_back) & ", "
      & integer'image(errors) & " errors, peak level " & integer'image(max_level) & " full seen "
      & boolean'image(s_full'last_event < now);
    wait;
  end process;

  finish : process
  begin
    wait for 3 us;
    assert async_model.size = 0 report "async words left: " & integer'image(async_model.size)
      severity error;
    report "a_empty=" & std_logic'image(a_empty) & " s_empty=" & std_logic'image(s_empty)
      & " rd clock periods " & integer'image(now / RD_PERIOD);
    running <= false;
    wait;
  end process;
end architecture;
