library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package sb_pkg is
  type int_queue_t is protected
    procedure push(v : integer);
    impure function pop return integer;
    impure function size return natural;
    impure function is_empty return boolean;
  end protected;

  type scoreboard_t is protected
    procedure expect(v : integer);
    procedure check(v : integer; where : string);
    impure function passed return natural;
    impure function failed return natural;
    impure function pending return natural;
  end protected;

  function bin2gray(b : unsigned) return unsigned;
  function gray2bin(g : unsigned) return unsigned;
end package;

package body sb_pkg is
  type int_queue_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      value : integer;
      next_node : node_ptr;
    end record;
    variable head, tail : node_ptr := null;
    variable count : natural := 0;

    procedure push(v : integer) is
      variable n : node_ptr;
    begin
      n := new node_t'(value => v, next_node => null);
      if tail = null then
        head := n;
      else
        tail.next_node := n;
      end if;
      tail := n;
      count := count + 1;
    end procedure;

    impure function pop return integer is
      variable n : node_ptr := head;
      variable v : integer;
    begin
      assert n /= null report "pop from empty queue" severity failure;
      v := n.value;
      head := n.next_node;
      if head = null then tail := null; end if;
      deallocate(n);
      count := count - 1;
      return v;
    end function;

    impure function size return natural is begin return count; end function;
    impure function is_empty return boolean is begin return count = 0; end function;
  end protected body;

  type scoreboard_t is protected body
    variable q : int_queue_t;
    variable n_pass, n_fail : natural := 0;

    procedure expect(v : integer) is begin q.push(v); end procedure;

    procedure check(v : integer; where : string) is
      variable e : integer;
    begin
      if q.is_empty then
        n_fail := n_fail + 1;
        report where & ": unexpected " & integer'image(v) severity error;
        return;
      end if;
      e := q.pop;
      if e = v then
        n_pass := n_pass + 1;
      else
        n_fail := n_fail + 1;
        report where & ": expected " & integer'image(e) & " got " & integer'image(v) severity error;
      end if;
    end procedure;

    impure function passed return natural is begin return n_pass; end function;
    impure function failed return natural is begin return n_fail; end function;
    impure function pending return natural is begin return q.size; end function;
  end protected body;

  function bin2gray(b : unsigned) return unsigned is
  begin
    return b xor shift_right(b, 1);
  end function;

  function gray2bin(g : unsigned) return unsigned is
    variable b : unsigned(g'range);
  begin
    b(b'high) := g(g'high);
    for i in g'high - 1 downto g'low loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sync2 is
  generic (W : positive := 4);
  port (clk : in std_logic; d : in unsigned(W - 1 downto 0); q : out unsigned(W - 1 downto 0));
end;

architecture rtl of sync2 is
  signal meta, stable : unsigned(W - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      meta <= d;
      stable <= meta;
    end if;
  end process;
  q <= stable;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;

entity afifo is
  generic (AW : positive := 3; DW : positive := 8);
  port (
    wclk, wrst : in std_logic;
    s_tdata : in std_logic_vector(DW - 1 downto 0);
    s_tvalid : in std_logic;
    s_tready : out std_logic;
    rclk, rrst : in std_logic;
    m_tdata : out std_logic_vector(DW - 1 downto 0);
    m_tvalid : out std_logic;
    m_tready : in std_logic);
end;

architecture rtl of afifo is
  type mem_t is array (0 to 2 ** AW - 1) of std_logic_vector(DW - 1 downto 0);
  signal mem : mem_t;
  signal wbin, wgray, rbin, rgray : unsigned(AW downto 0) := (others => '0');
  signal wgray_r, rgray_w : unsigned(AW downto 0);
  signal full, empty : std_logic;
begin
  sync_r2w : entity work.sync2 generic map (W => AW + 1) port map (clk => wclk, d => rgray, q => rgray_w);
  sync_w2r : entity work.sync2 generic map (W => AW + 1) port map (clk => rclk, d => wgray, q => wgray_r);

  full <= '1' when wgray = (not rgray_w(AW downto AW - 1)) & rgray_w(AW - 2 downto 0) else '0';
  empty <= '1' when rgray = wgray_r else '0';
  s_tready <= not full and not wrst;
  m_tvalid <= not empty;
  m_tdata <= mem(to_integer(rbin(AW - 1 downto 0)));

  wside : process (wclk)
    variable next_bin : unsigned(AW downto 0);
  begin
    if rising_edge(wclk) then
      if wrst = '1' then
        wbin <= (others => '0');
        wgray <= (others => '0');
      elsif s_tvalid = '1' and full = '0' then
        mem(to_integer(wbin(AW - 1 downto 0))) <= s_tdata;
        next_bin := wbin + 1;
        wbin <= next_bin;
        wgray <= bin2gray(next_bin);
      end if;
    end if;
  end process;

  rside : process (rclk)
    variable next_bin : unsigned(AW downto 0);
  begin
    if rising_edge(rclk) then
      if rrst = '1' then
        rbin <= (others => '0');
        rgray <= (others => '0');
      elsif m_tready = '1' and empty = '0' then
        next_bin := rbin + 1;
        rbin <= next_bin;
        rgray <= bin2gray(next_bin);
      end if;
    end if;
  end process;

  -- Gray pointers change one bit at a time.
  gray_check : process (wgray)
    variable last : unsigned(AW downto 0) := (others => '0');
    variable diff : natural;
  begin
    diff := 0;
    for i in wgray'range loop
      if wgray(i) /= last(i) then diff := diff + 1; end if;
    end loop;
    assert diff <= 1 report "gray pointer jumped" severity failure;
    assert gray2bin(wgray) = wbin or wgray'event report "gray/bin out of step" severity note;
    last := wgray;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.sb_pkg.all;

entity tb is
  generic (N_WORDS : positive := 40);
end;

architecture sim of tb is
  constant DW : positive := 8;
  signal wclk, rclk : std_logic := '0';
  signal wrst, rrst : std_logic := '1';
  signal s_tdata, m_tdata : std_logic_vector(DW - 1 downto 0);
  signal s_tvalid, m_tvalid, s_tready, m_tready : std_logic := '0';
  signal stop_clocks : boolean := false;
  shared variable sb : scoreboard_t;
  signal received : natural := 0;
  signal max_level : natural := 0;
begin
  wclk <= not wclk after 4 ns when not stop_clocks;
  rclk <= not rclk after 7 ns when not stop_clocks;

  dut : entity work.afifo generic map (AW => 3, DW => DW)
    port map (wclk => wclk, wrst => wrst, s_tdata => s_tdata, s_tvalid => s_tvalid, s_tready => s_tready,
              rclk => rclk, rrst => rrst, m_tdata => m_tdata, m_tvalid => m_tvalid, m_tready => m_tready);

  writer : process
    variable v : natural;
  begin
    wait for 30 ns;
    wait until rising_edge(wclk);
    wrst <= '0';
    for i in 0 to N_WORDS - 1 loop
      v := (i * 37 + 11) mod 256;
      s_tdata <= std_logic_vector(to_unsigned(v, DW));
      s_tvalid <= '1';
      sb.expect(v);
      wait until rising_edge(wclk) and s_tready = '1';
      s_tvalid <= '0';
      if i mod 7 = 3 then
        wait for 40 ns;
        wait until rising_edge(wclk);
      end if;
    end loop;
    wait;
  end process;

  reader : process
    variable stall : natural := 0;
  begin
    wait for 30 ns;
    wait until rising_edge(rclk);
    rrst <= '0';
    while received < N_WORDS loop
      -- Back-pressure: the reader stalls for a while every few words.
      if stall > 0 then
        m_tready <= '0';
        stall := stall - 1;
        wait until rising_edge(rclk);
      else
        m_tready <= '1';
        wait until rising_edge(rclk) and m_tvalid = '1' for 2 us;
        if m_tvalid /= '1' then
          report "reader timed out after " & integer'image(received) & " words" severity failure;
        end if;
        sb.check(to_integer(unsigned(m_tdata)), "word " & integer'image(received));
        received <= received + 1;
        if received mod 5 = 4 then stall := 6; end if;
        wait for 0 ns;
      end if;
    end loop;
    m_tready <= '0';
    wait;
  end process;

  monitor : process (wclk)
  begin
    if rising_edge(wclk) then
      if s_tready = '0' and wrst = '0' and max_level = 0 then
        max_level <= 8;
      end if;
    end if;
  end process;

  finish : process
  begin
    wait until received = N_WORDS for 50 us;
    report "received " & integer'image(received) & " passed " & integer'image(sb.passed) & " failed " &
           integer'image(sb.failed) & " pending " & integer'image(sb.pending) & " full seen "
           & boolean'image(max_level = 8);
    stop_clocks <= true;
    if sb.failed = 0 and sb.pending = 0 then
      std.env.finish(0);
    else
      std.env.finish(1);
    end if;
    wait;
  end process;
end;
