library ieee;
use ieee.std_logic_1164.all;

entity sync_stages is
  generic (STAGES : positive := 2; WIDTH : positive := 1);
  port (clk : in std_logic; d : in std_logic_vector(WIDTH - 1 downto 0);
        q : out std_logic_vector(WIDTH - 1 downto 0) := (others => '0'));
end entity;

architecture rtl of sync_stages is
  type chain_t is array (1 to STAGES) of std_logic_vector(WIDTH - 1 downto 0);
  signal chain : chain_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      chain <= d & chain(1 to STAGES - 1);
    end if;
  end process;
  q <= chain(STAGES);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gray_pkg is
  function bin2gray(b : unsigned) return unsigned;
  function gray2bin(g : unsigned) return unsigned;
end package;

package body gray_pkg is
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
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gray_pkg.all;

entity dc_fifo is
  generic (DATA_W : positive := 8; ADDR_W : positive := 3; SYNC : positive := 2);
  port (
    wclk, wrst : in std_logic; wen : in std_logic; wdata : in std_logic_vector(DATA_W - 1 downto 0);
    wfull : out std_logic;
    rclk, rrst : in std_logic; ren : in std_logic; rdata : out std_logic_vector(DATA_W - 1 downto 0);
    rempty : out std_logic; rlevel : out natural range 0 to 2 ** ADDR_W);
end entity;

architecture rtl of dc_fifo is
  type mem_t is array (0 to 2 ** ADDR_W - 1) of std_logic_vector(DATA_W - 1 downto 0);
  signal mem : mem_t;
  signal wbin, wgray, rbin, rgray : unsigned(ADDR_W downto 0) := (others => '0');
  signal wgray_r, rgray_w : std_logic_vector(ADDR_W downto 0);
  signal full_i, empty_i : std_logic;
begin
  wsync : entity work.sync_stages generic map (SYNC, ADDR_W + 1)
    port map (clk => rclk, d => std_logic_vector(wgray), q => wgray_r);
  rsync : entity work.sync_stages generic map (STAGES => SYNC, WIDTH => ADDR_W + 1)
    port map (wclk, std_logic_vector(rgray), rgray_w);

  full_i <= '1' when wgray = (not unsigned(rgray_w(ADDR_W downto ADDR_W - 1))
                              & unsigned(rgray_w(ADDR_W - 2 downto 0))) else '0';
  empty_i <= '1' when rgray = unsigned(wgray_r) else '0';
  wfull  <= full_i;
  rempty <= empty_i;
  rlevel <= to_integer(gray2bin(unsigned(wgray_r)) - rbin);

  wr : process (wclk)
    variable next_bin : unsigned(ADDR_W downto 0);
  begin
    if rising_edge(wclk) then
      if wrst = '1' then
        wbin <= (others => '0'); wgray <= (others => '0');
      elsif wen = '1' and full_i = '0' then
        mem(to_integer(wbin(ADDR_W - 1 downto 0))) <= wdata;
        next_bin := wbin + 1;
        wbin  <= next_bin;
        wgray <= bin2gray(next_bin);
      end if;
    end if;
  end process;

  rd : process (rclk)
    variable next_bin : unsigned(ADDR_W downto 0);
  begin
    if rising_edge(rclk) then
      if rrst = '1' then
        rbin <= (others => '0'); rgray <= (others => '0');
      elsif ren = '1' and empty_i = '0' then
        next_bin := rbin + 1;
        rbin  <= next_bin;
        rgray <= bin2gray(next_bin);
      end if;
    end if;
  end process;
  rdata <= mem(to_integer(rbin(ADDR_W - 1 downto 0)));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gray_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal wclk, rclk : std_logic := '0';
  signal wrst, rrst : std_logic := '1';
  signal wen, ren   : std_logic := '0';
  signal wdata, rdata : std_logic_vector(7 downto 0);
  signal wfull, rempty : std_logic;
  signal rlevel : natural range 0 to 8;
  signal running : boolean := true;
  constant COUNT : natural := 40;
begin
  wclk <= not wclk after 4 ns when running;
  rclk <= not rclk after 7 ns when running;

  dut : entity work.dc_fifo
    generic map (DATA_W => 8, ADDR_W => 3, SYNC => 2)
    port map (wclk, wrst, wen, wdata, wfull, rclk, rrst, ren, rdata, rempty, rlevel);

  watchdog : process
  begin
    wait until not running for 20 us;
    assert not running report "timeout" severity failure;
    wait;
  end process;

  gray_check : process
    variable u, diff : unsigned(4 downto 0);
    variable ones : natural;
  begin
    for i in 0 to 31 loop
      u := to_unsigned(i, 5);
      assert gray2bin(bin2gray(u)) = u report "gray round trip fails at " & integer'image(i);
      if i > 0 then
        diff := bin2gray(u) xor bin2gray(u - 1);
        ones := 0;
        for b in diff'range loop
          if diff(b) = '1' then
            ones := ones + 1;
          end if;
        end loop;
        assert ones = 1 report "more than one bit changes at " & integer'image(i);
      end if;
    end loop;
    report "gray code of 0 to 31 checked";
    wait;
  end process;

  writer : process
    variable n : natural := 0;
    variable full_seen : natural := 0;
  begin
    wait for 30 ns;
    wait until rising_edge(wclk);
    wrst <= '0';
    while n < COUNT loop
      wait until rising_edge(wclk);
      if wen = '1' and wfull = '0' then
        n := n + 1;
      end if;
      if wfull = '1' then
        full_seen := full_seen + 1;
      end if;
      if n < COUNT then
        wen   <= '1';
        wdata <= std_logic_vector(to_unsigned((n * 7 + 3) mod 256, 8));
      else
        wen <= '0';
      end if;
    end loop;
    wen <= '0';
    report "writer done, full seen: " & boolean'image(full_seen > 0);
    wait;
  end process;

  reader : process
    variable n : natural := 0;
    variable errors : natural := 0;
    variable max_level : natural := 0;
    variable paused : boolean := false;
  begin
    wait for 30 ns;
    wait until rising_edge(rclk);
    rrst <= '0';
    while n < COUNT loop
      wait until rising_edge(rclk);
      if rlevel > max_level then
        max_level := rlevel;
      end if;
      if ren = '1' and rempty = '0' then
        if rdata /= std_logic_vector(to_unsigned((n * 7 + 3) mod 256, 8)) then
          errors := errors + 1;
        end if;
        n := n + 1;
      end if;
      -- pause once so that the writer fills the FIFO
      if n = 8 and not paused then
        paused := true;
        ren <= '0';
        wait for 200 ns;
        wait until rising_edge(rclk);
      end if;
      ren <= '1';
    end loop;
    ren <= '0';
    wait for 100 ns;
    report "reader done: " & integer'image(n) & " words, " & integer'image(errors)
      & " errors, max level " & integer'image(max_level) & ", empty " & std_logic'image(rempty);
    running <= false;
    wait;
  end process;
end architecture;
