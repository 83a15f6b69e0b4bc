library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package fifo_util is
  function bin2gray(b : unsigned) return unsigned;
  function gray2bin(g : unsigned) return unsigned;
  type scoreboard_t is protected
    procedure push(v : natural);
    impure function check(v : natural) return boolean;
    impure function pending return natural;
    impure function matched return natural;
    impure function mismatched return natural;
  end protected;
end package;

package body fifo_util is
  function bin2gray(b : unsigned) return unsigned is
  begin
    return b xor shift_right(b, 1);
  end function;

  function gray2bin(g : unsigned) return unsigned is
    variable b : unsigned(g'range);
  begin
    b(g'high) := g(g'high);
    for i in g'high - 1 downto g'low loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end function;

  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      v    : natural;
      next_n : node_ptr;
    end record;
    variable head, tail : node_ptr := null;
    variable n_pend, n_ok, n_bad : natural := 0;

    procedure push(v : natural) is
      variable n : node_ptr := new node_t'(v, null);
    begin
      if tail = null then
        head := n;
      else
        tail.next_n := n;
      end if;
      tail := n;
      n_pend := n_pend + 1;
    end procedure;

    impure function check(v : natural) return boolean is
      variable old : node_ptr;
      variable ok : boolean;
    begin
      if head = null then
        n_bad := n_bad + 1;
        return false;
      end if;
      ok := head.v = v;
      old := head;
      head := head.next_n;
      if head = null then tail := null; end if;
      deallocate(old);
      n_pend := n_pend - 1;
      if ok then n_ok := n_ok + 1; else n_bad := n_bad + 1; end if;
      return ok;
    end function;

    impure function pending return natural is begin return n_pend; end function;
    impure function matched return natural is begin return n_ok; end function;
    impure function mismatched return natural is begin return n_bad; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sync_fifo is
  generic (WIDTH : positive := 8; DEPTH_LOG2 : positive := 3);
  port (
    clk, rst : in std_logic;
    wr_en : in std_logic;
    wr_data : in std_logic_vector(WIDTH - 1 downto 0);
    rd_en : in std_logic;
    rd_data : out std_logic_vector(WIDTH - 1 downto 0);
    full, empty : out std_logic;
    level : out natural range 0 to 2 ** DEPTH_LOG2
  );
end entity;

architecture rtl of sync_fifo is
  type mem_t is array (0 to 2 ** DEPTH_LOG2 - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal wp, rp : unsigned(DEPTH_LOG2 downto 0) := (others => '0');
  signal full_i, empty_i : std_logic;
begin
  full_i <= '1' when wp(DEPTH_LOG2) /= rp(DEPTH_LOG2) and wp(DEPTH_LOG2 - 1 downto 0) = rp(DEPTH_LOG2 - 1 downto 0) else '0';
  empty_i <= '1' when wp = rp else '0';
  full <= full_i;
  empty <= empty_i;
  level <= to_integer(wp - rp);
  rd_data <= mem(to_integer(rp(DEPTH_LOG2 - 1 downto 0)));

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= (others => '0');
        rp <= (others => '0');
      else
        if wr_en = '1' and full_i = '0' then
          mem(to_integer(wp(DEPTH_LOG2 - 1 downto 0))) <= wr_data;
          wp <= wp + 1;
        end if;
        if rd_en = '1' and empty_i = '0' then
          rp <= rp + 1;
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
  generic (WIDTH : positive := 8; AW : positive := 2);
  port (
    wclk, wrst : in std_logic;
    wr_en : in std_logic;
    wr_data : in std_logic_vector(WIDTH - 1 downto 0);
    full : out std_logic;
    rclk, rrst : in std_logic;
    rd_en : in std_logic;
    rd_data : out std_logic_vector(WIDTH - 1 downto 0);
    empty : out std_logic
  );
end entity;

architecture rtl of async_fifo is
  type mem_t is array (0 to 2 ** AW - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t := (others => (others => '0'));
  subtype ptr_t is unsigned(AW downto 0);
  signal wbin, wgray, rbin, rgray : ptr_t := (others => '0');
  signal rgray_w1, rgray_w2 : ptr_t := (others => '0'); -- read pointer in write domain
  signal wgray_r1, wgray_r2 : ptr_t := (others => '0'); -- write pointer in read domain
  signal full_i, empty_i : std_logic;
begin
  full_i <= '1' when wgray = (not rgray_w2(AW downto AW - 1)) & rgray_w2(AW - 2 downto 0) else '0';
  empty_i <= '1' when rgray = wgray_r2 else '0';
  full <= full_i;
  empty <= empty_i;
  rd_data <= mem(to_integer(rbin(AW - 1 downto 0)));

  wdomain : process (wclk)
    variable nb : ptr_t;
  begin
    if rising_edge(wclk) then
      if wrst = '1' then
        wbin <= (others => '0');
        wgray <= (others => '0');
        rgray_w1 <= (others => '0');
        rgray_w2 <= (others => '0');
      else
        rgray_w1 <= rgray;
        rgray_w2 <= rgray_w1;
        if wr_en = '1' and full_i = '0' then
          mem(to_integer(wbin(AW - 1 downto 0))) <= wr_data;
          nb := wbin + 1;
          wbin <= nb;
          wgray <= bin2gray(nb);
        end if;
      end if;
    end if;
  end process;

  rdomain : process (rclk)
    variable nb : ptr_t;
  begin
    if rising_edge(rclk) then
      if rrst = '1' then
        rbin <= (others => '0');
        rgray <= (others => '0');
        wgray_r1 <= (others => '0');
        wgray_r2 <= (others => '0');
      else
        wgray_r1 <= wgray;
        wgray_r2 <= wgray_r1;
        if rd_en = '1' and empty_i = '0' then
          nb := rbin + 1;
          rbin <= nb;
          rgray <= bin2gray(nb);
        end if;
      end if;
    end if;
  end process;

  gray_check : process (wgray)
  begin
    assert gray2bin(wgray) = wbin or now = 0 ns
      report "gray pointer out of step" severity error;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.fifo_util.all;

entity tb is
end entity;

architecture test of tb is
  constant W : positive := 8;
  signal clk, wclk, rclk : std_logic := '0';
  signal rst : std_logic := '1';
  signal done : boolean := false;
  -- sync fifo
  signal s_wr, s_rd, s_full, s_empty : std_logic := '0';
  signal s_wdata, s_rdata : std_logic_vector(W - 1 downto 0) := (others => '0');
  signal s_level : natural;
  -- async fifo
  signal a_wr, a_rd, a_full, a_empty : std_logic := '0';
  signal a_wdata, a_rdata : std_logic_vector(W - 1 downto 0) := (others => '0');
  shared variable sb_sync, sb_async : scoreboard_t;
  constant N_ITEMS : natural := 40;
  signal a_written, a_read : natural := 0;
begin
  clk <= not clk after 5 ns when not done;
  wclk <= not wclk after 7 ns when not done;
  rclk <= not rclk after 11 ns when not done;

  u_sync : entity work.sync_fifo
    generic map (WIDTH => W, DEPTH_LOG2 => 3)
    port map (clk, rst, s_wr, s_wdata, s_rd, s_rdata, s_full, s_empty, s_level);

  u_async : entity work.async_fifo
    generic map (WIDTH => W, AW => 2)
    port map (wclk => wclk, wrst => rst, wr_en => a_wr, wr_data => a_wdata, full => a_full,
              rclk => rclk, rrst => rst, rd_en => a_rd, rd_data => a_rdata, empty => a_empty);

  sync_test : process
    variable seen_full : boolean := false;
  begin
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    rst <= '0';
    -- fill until full
    for i in 0 to 9 loop
      wait until falling_edge(clk);
      s_wr <= '1';
      s_wdata <= std_logic_vector(to_unsigned(i * 3 + 1, W));
      if s_full = '0' then
        sb_sync.push(i * 3 + 1);
      else
        seen_full := true;
      end if;
    end loop;
    wait until falling_edge(clk);
    s_wr <= '0';
    wait until falling_edge(clk);
    report "sync level " & integer'image(s_level) & " full=" & std_logic'image(s_full)
      & " seen_full=" & boolean'image(seen_full);
    -- drain
    while s_empty = '0' loop
      assert sb_sync.check(to_integer(unsigned(s_rdata)))
        report "sync mismatch: " & to_hstring(s_rdata) severity error;
      s_rd <= '1';
      wait until falling_edge(clk);
      s_rd <= '0';
      wait until falling_edge(clk);
    end loop;
    report "sync: matched " & integer'image(sb_sync.matched) & " bad "
      & integer'image(sb_sync.mismatched) & " pending " & integer'image(sb_sync.pending);
    wait;
  end process;

  async_writer : process
    variable k : natural := 0;
  begin
    wait until rst = '0';
    while k < N_ITEMS loop
      wait until rising_edge(wclk);
      if a_wr = '1' and a_full = '0' then
        sb_async.push(to_integer(unsigned(a_wdata)));
        k := k + 1;
        a_written <= k;
      end if;
      if k < N_ITEMS then
        a_wr <= '1';
        a_wdata <= std_logic_vector(to_unsigned((k * 37 + 11) mod 256, W));
      else
        a_wr <= '0';
      end if;
    end loop;
    a_wr <= '0';
    wait;
  end process;

  async_reader : process
    variable got : natural := 0;
    variable bursts : natural := 0;
  begin
    wait until rst = '0';
    while got < N_ITEMS loop
      wait until rising_edge(rclk);
      if a_rd = '1' and a_empty = '0' then
        if not sb_async.check(to_integer(unsigned(a_rdata))) then
          report "async mismatch at item " & integer'image(got) severity error;
        end if;
        got := got + 1;
        a_read <= got;
      end if;
      -- read in bursts of three, then pause one cycle
      bursts := (bursts + 1) mod 4;
      if bursts = 0 then a_rd <= '0'; else a_rd <= '1'; end if;
    end loop;
    a_rd <= '0';
    wait for 50 ns;
    report "async: matched " & integer'image(sb_async.matched) & " bad "
      & integer'image(sb_async.mismatched) & " pending " & integer'image(sb_async.pending)
      & " at " & time'image(now);
    assert a_empty = '1' report "async fifo not empty at end" severity error;
    done <= true;
    wait;
  end process;

  watchdog : process
  begin
    wait until done for 20 us;
    assert done report "timeout" severity failure;
    wait;
  end process;

  monitor : process (a_full)
  begin
    if a_full = '1' then
      report "async full after " & integer'image(a_written) & " writes, " & integer'image(a_read) & " reads";
    end if;
  end process;
end architecture;
