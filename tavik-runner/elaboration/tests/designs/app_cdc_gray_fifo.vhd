-- An asynchronous FIFO between two clocks of unrelated periods: binary and gray pointers, two-flop
-- synchronisers, full and empty from the crossed gray pointers. The writer sends a numbered stream
-- in bursts, the reader drains it with its own stalls and checks order and count. Configuration
-- words go the other way through a toggle handshake.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gray_pkg is
  function to_gray(b : unsigned) return unsigned;
  function from_gray(g : unsigned) return unsigned;
end package;

package body gray_pkg is
  function to_gray(b : unsigned) return unsigned is
  begin
    return b xor ('0' & b(b'high downto b'low + 1));
  end function;

  function from_gray(g : unsigned) return unsigned is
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

entity sync2 is
  generic (WIDTH : positive);
  port (
    clk : in std_logic;
    d   : in std_logic_vector(WIDTH - 1 downto 0);
    q   : out std_logic_vector(WIDTH - 1 downto 0) := (others => '0')
  );
end entity;

architecture rtl of sync2 is
  signal meta, stable : std_logic_vector(WIDTH - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      meta   <= d;
      stable <= meta;
    end if;
  end process;
  q <= stable;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gray_pkg.all;

entity async_fifo is
  generic (WIDTH : positive := 12; ADDR : positive := 3);
  port (
    wclk, wrst : in std_logic;
    wen        : in std_logic;
    wdata      : in std_logic_vector(WIDTH - 1 downto 0);
    wfull      : out std_logic;
    rclk, rrst : in std_logic;
    ren        : in std_logic;
    rdata      : out std_logic_vector(WIDTH - 1 downto 0);
    rempty     : out std_logic
  );
end entity;

architecture rtl of async_fifo is
  subtype ptr_t is unsigned(ADDR downto 0);
  type mem_t is array (0 to 2 ** ADDR - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal wbin, wgray, rbin, rgray : ptr_t := (others => '0');
  signal wgray_r, rgray_w : std_logic_vector(ADDR downto 0);
  signal full_i, empty_i : std_logic;
begin
  -- Write side.
  full_i <= '1' when wgray = unsigned(std_logic_vector'((not rgray_w(ADDR downto ADDR - 1)) & rgray_w(ADDR - 2 downto 0)))
            else '0';
  wfull <= full_i;

  process (wclk)
    variable next_bin : ptr_t;
  begin
    if rising_edge(wclk) then
      if wrst = '1' then
        wbin  <= (others => '0');
        wgray <= (others => '0');
      elsif wen = '1' and full_i = '0' then
        mem(to_integer(wbin(ADDR - 1 downto 0))) <= wdata;
        next_bin := wbin + 1;
        wbin  <= next_bin;
        wgray <= to_gray(next_bin);
      end if;
    end if;
  end process;

  to_read : entity work.sync2 generic map (WIDTH => ADDR + 1)
    port map (clk => rclk, d => std_logic_vector(wgray), q => wgray_r);
  to_write : entity work.sync2 generic map (WIDTH => ADDR + 1)
    port map (clk => wclk, d => std_logic_vector(rgray), q => rgray_w);

  -- Read side.
  empty_i <= '1' when rgray = unsigned(wgray_r) else '0';
  rempty  <= empty_i;
  rdata   <= mem(to_integer(rbin(ADDR - 1 downto 0)));

  process (rclk)
    variable next_bin : ptr_t;
  begin
    if rising_edge(rclk) then
      if rrst = '1' then
        rbin  <= (others => '0');
        rgray <= (others => '0');
      elsif ren = '1' and empty_i = '0' then
        next_bin := rbin + 1;
        rbin  <= next_bin;
        rgray <= to_gray(next_bin);
      end if;
    end if;
  end process;

  gray_check : process (wclk)
    variable last : ptr_t := (others => '0');
    variable diff : ptr_t;
    variable ones : natural;
  begin
    if rising_edge(wclk) then
      diff := last xor wgray;
      ones := 0;
      for i in diff'range loop
        if diff(i) = '1' then
          ones := ones + 1;
        end if;
      end loop;
      assert ones <= 1 report "gray pointer changed " & integer'image(ones) & " bits" severity error;
      assert from_gray(wgray) = wbin report "gray and binary pointers disagree" severity error;
      last := wgray;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

-- Carries a word from one clock domain to another with a toggling request and acknowledge, each
-- crossed by two flops; the word itself is held still while it crosses.
entity cdc_handshake is
  generic (WIDTH : positive := 8);
  port (
    sclk      : in std_logic;
    send      : in std_logic;
    sdata     : in std_logic_vector(WIDTH - 1 downto 0);
    busy      : out std_logic;
    dclk      : in std_logic;
    dvalid    : out std_logic;
    ddata     : out std_logic_vector(WIDTH - 1 downto 0)
  );
end entity;

architecture rtl of cdc_handshake is
  signal req, ack : std_logic := '0';
  signal req_d, ack_s : std_logic_vector(0 downto 0);
  signal req_seen : std_logic := '0';
  signal held : std_logic_vector(WIDTH - 1 downto 0) := (others => '0');
begin
  busy <= req xor ack_s(0);

  source : process (sclk)
  begin
    if rising_edge(sclk) then
      if send = '1' and (req xor ack_s(0)) = '0' then
        held <= sdata;
        req <= not req;
      end if;
    end if;
  end process;

  req_sync : entity work.sync2 generic map (WIDTH => 1) port map (clk => dclk, d => (0 => req), q => req_d);
  ack_sync : entity work.sync2 generic map (WIDTH => 1) port map (clk => sclk, d => (0 => ack), q => ack_s);

  destination : process (dclk)
  begin
    if rising_edge(dclk) then
      dvalid <= '0';
      if req_d(0) /= req_seen then
        req_seen <= req_d(0);
        ddata <= held;
        dvalid <= '1';
        ack <= req_d(0);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
  generic (WORDS : positive := 150);
end entity;

architecture test of tb is
  constant WCLK_HALF : time := 3.5 ns;
  constant RCLK_HALF : time := 5.3 ns;
  signal wclk, rclk : std_logic := '0';
  signal wrst, rrst : std_logic := '1';
  signal wen, ren   : std_logic := '0';
  signal wdata, rdata : std_logic_vector(11 downto 0);
  signal wfull, rempty : std_logic;
  signal stop_w, stop_r : boolean := false;
  signal full_seen : natural := 0;
  signal cfg_send, cfg_busy, cfg_valid : std_logic := '0';
  signal cfg_out, cfg_in : std_logic_vector(7 downto 0);
  signal cfg_done : boolean := false;
  constant CFG_WORDS : positive := 12;
begin
  wclk <= not wclk after WCLK_HALF when not stop_r;
  rclk <= not rclk after RCLK_HALF when not stop_r;

  dut : entity work.async_fifo generic map (WIDTH => 12, ADDR => 3)
    port map (wclk, wrst, wen, wdata, wfull, rclk, rrst, ren, rdata, rempty);

  -- Configuration words travel the other way, from the read clock to the write clock.
  cfg : entity work.cdc_handshake generic map (WIDTH => 8)
    port map (sclk => rclk, send => cfg_send, sdata => cfg_out, busy => cfg_busy,
              dclk => wclk, dvalid => cfg_valid, ddata => cfg_in);

  cfg_sender : process
  begin
    wait until rrst = '0';
    for i in 0 to CFG_WORDS - 1 loop
      cfg_out  <= std_logic_vector(to_unsigned((i * 37 + 5) mod 256, 8));
      cfg_send <= '1';
      wait until rising_edge(rclk) and cfg_busy = '0';
      cfg_send <= '0';
      wait until rising_edge(rclk);
    end loop;
    wait;
  end process;

  cfg_receiver : process
    variable got, bad : natural := 0;
    variable first, last : time;
  begin
    loop
      wait until rising_edge(wclk) and cfg_valid = '1';
      if got = 0 then
        first := now;
      end if;
      last := now;
      if to_integer(unsigned(cfg_in)) /= (got * 37 + 5) mod 256 then
        bad := bad + 1;
        report "configuration word " & integer'image(got) & " arrived as x" & to_hstring(cfg_in) severity error;
      end if;
      got := got + 1;
      exit when got = CFG_WORDS;
    end loop;
    report "configuration: " & integer'image(got) & " words, " & integer'image(bad) & " wrong, from "
      & time'image(first) & " to " & time'image(last);
    cfg_done <= true;
    wait;
  end process;

  writer : process
    variable n : natural := 0;
    variable burst : natural;
  begin
    wait for 20 ns;
    wait until rising_edge(wclk);
    wrst <= '0';
    while n < WORDS loop
      burst := (n / 7) mod 5 + 3;
      for b in 1 to burst loop
        exit when n = WORDS;
        wdata <= std_logic_vector(to_unsigned(n, 12));
        wen   <= '1';
        loop
          wait until rising_edge(wclk);
          exit when wfull = '0';
        end loop;
        n := n + 1;
      end loop;
      wen <= '0';
      for gap in 1 to (n mod 3) loop
        wait until rising_edge(wclk);
      end loop;
    end loop;
    wen <= '0';
    report "writer done at " & time'image(now);
    stop_w <= true;
    wait;
  end process;

  full_count : process (wclk)
  begin
    if rising_edge(wclk) and wfull = '1' and wen = '1' then
      full_seen <= full_seen + 1;
    end if;
  end process;

  reader : process
    variable expect : natural := 0;
    variable errors : natural := 0;
    variable stall  : natural := 0;
  begin
    wait for 30 ns;
    wait until rising_edge(rclk);
    rrst <= '0';
    while expect < WORDS loop
      wait until rising_edge(rclk);
      stall := (stall + 1) mod 11;
      if stall > 8 then
        ren <= '0';
      else
        ren <= '1';
      end if;
      if ren = '1' and rempty = '0' then
        if to_integer(unsigned(rdata)) /= expect then
          errors := errors + 1;
          report "read " & integer'image(to_integer(unsigned(rdata))) & " expected " & integer'image(expect)
            severity error;
        end if;
        expect := expect + 1;
        if expect mod 50 = 0 then
          report "read " & integer'image(expect) & " words at " & time'image(now);
        end if;
      end if;
    end loop;
    ren <= '0';
    for i in 1 to 4 loop
      wait until rising_edge(rclk);
    end loop;
    report "reader done: " & integer'image(expect) & " words, " & integer'image(errors) & " errors, empty="
      & std_logic'image(rempty) & ", writer stalled on full " & integer'image(full_seen) & " times";
    assert stop_w report "writer still busy" severity error;
    if not cfg_done then
      wait until cfg_done;
    end if;
    stop_r <= true;
    wait;
  end process;
end architecture;
