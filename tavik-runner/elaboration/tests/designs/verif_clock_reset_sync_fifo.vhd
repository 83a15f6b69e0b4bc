library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fifo is
  generic (DEPTH : positive := 4; W : positive := 8);
  port (clk, rst : in std_logic;
        wr : in std_logic; wdata : in std_logic_vector(W - 1 downto 0);
        rd : in std_logic; rdata : out std_logic_vector(W - 1 downto 0);
        full, empty : out std_logic);
end entity;
architecture rtl of fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(W - 1 downto 0);
  signal mem : mem_t;
  signal wp, rp : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;
begin
  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  rdata <= mem(rp);
  process (clk)
    variable c : natural range 0 to DEPTH;
  begin
    if rising_edge(clk) then
      if rst then
        wp <= 0; rp <= 0; count <= 0;
      else
        c := count;
        if wr = '1' and c < DEPTH then
          mem(wp) <= wdata; wp <= (wp + 1) mod DEPTH; c := c + 1;
        end if;
        if rd = '1' and count > 0 then
          rp <= (rp + 1) mod DEPTH; c := c - 1;
        end if;
        count <= c;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal wr, rd, full, empty : std_logic := '0';
  signal wdata, rdata : std_logic_vector(7 downto 0) := (others => '0');
  signal done : boolean := false;
  type log_t is array (natural range <>) of integer;
begin
  clock : process
  begin
    while not done loop
      clk <= '0'; wait for 5 ns;
      clk <= '1'; wait for 5 ns;
    end loop;
    report "clock stopped at " & time'image(now);
    wait;
  end process;
  reset : process
  begin
    rst <= '1';
    for i in 1 to 3 loop wait until rising_edge(clk); end loop;
    rst <= '0';
    wait;
  end process;
  dut : entity work.fifo generic map (DEPTH => 4, W => 8) port map (clk, rst, wr, wdata, rd, rdata, full, empty);

  producer : process
    variable k : natural := 1;
  begin
    wait until rst = '0';
    while k <= 12 loop
      wait until rising_edge(clk);
      if full = '0' then
        wr <= '1'; wdata <= std_logic_vector(to_unsigned(k * 11, 8)); k := k + 1;
      else
        wr <= '0';
        report "full at " & time'image(now);
      end if;
    end loop;
    wait until rising_edge(clk);
    wr <= '0';
    wait;
  end process;

  consumer : process
    variable got : log_t(1 to 12);
    variable n : natural := 0;
    variable stall : natural := 0;
  begin
    wait until rst = '0';
    for i in 1 to 6 loop wait until rising_edge(clk); end loop;
    while n < 12 and now < 600 ns loop
      wait until rising_edge(clk);
      if rd = '1' and empty = '0' then
        n := n + 1; got(n) := to_integer(unsigned(rdata));
      end if;
      stall := (stall + 1) mod 3;
      rd <= '1' when stall /= 0 and n < 12 else '0';
    end loop;
    rd <= '0';
    for i in got'range loop
      assert i > n or got(i) = i * 11 report "item " & integer'image(i) & " = " & integer'image(got(i)) severity error;
    end loop;
    report "consumed " & integer'image(n) & " first " & integer'image(got(1)) & " last " & integer'image(got(n));
    done <= true;
    wait;
  end process;
end architecture;
