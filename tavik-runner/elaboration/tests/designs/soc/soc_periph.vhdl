library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity soc_rom is
  port (addr : in unsigned(6 downto 0); data : out word_t);
end entity;

architecture rtl of soc_rom is
  constant ROM : rom_t := init_rom;
begin
  data <= ROM(to_integer(addr));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity soc_ram is
  generic (WORDS : positive := 256);
  port (clk : in std_logic; sel : in std_logic; req : in bus_req_t; rsp : out bus_rsp_t; dump : out ram_t(0 to WORDS - 1));
end entity;

architecture rtl of soc_ram is
  signal mem : ram_t(0 to WORDS - 1) := (others => (others => '0'));
begin
  dump <= mem;
  process (clk)
    variable idx : natural;
  begin
    if rising_edge(clk) then
      idx := to_integer(req.addr(7 downto 0)) mod WORDS;
      if sel = '1' and req.we = '1' then
        mem(idx) <= req.wdata;
      end if;
      if sel = '1' and req.re = '1' then
        rsp.rdata <= mem(idx);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity soc_uart is
  generic (CLKS_PER_BIT : positive := 8);
  port (
    clk, rst : in std_logic;
    sel      : in std_logic;
    req      : in bus_req_t;
    rsp      : out bus_rsp_t;
    tx       : out std_logic;
    rx       : in std_logic
  );
end entity;

architecture rtl of soc_uart is
  signal tx_shift : std_logic_vector(9 downto 0) := (others => '1');
  signal tx_bits  : natural range 0 to 10 := 0;
  signal tx_tick  : natural range 0 to CLKS_PER_BIT - 1 := 0;
  signal rx_busy  : boolean := false;
  signal rx_tick  : natural range 0 to CLKS_PER_BIT * 2 := 0;
  signal rx_bits  : natural range 0 to 9 := 0;
  signal rx_shift : std_logic_vector(7 downto 0) := (others => '0');
  signal rx_data  : std_logic_vector(7 downto 0) := (others => '0');
  signal rx_valid : std_logic := '0';
begin
  tx <= tx_shift(0);

  transmit : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        tx_shift <= (others => '1');
        tx_bits <= 0;
      elsif tx_bits /= 0 then
        if tx_tick = CLKS_PER_BIT - 1 then
          tx_tick <= 0;
          tx_shift <= '1' & tx_shift(9 downto 1);
          tx_bits <= tx_bits - 1;
        else
          tx_tick <= tx_tick + 1;
        end if;
      elsif sel = '1' and req.we = '1' and req.addr(1 downto 0) = "00" then
        tx_shift <= '1' & req.wdata(7 downto 0) & '0';
        tx_bits <= 10;
        tx_tick <= 0;
      end if;
    end if;
  end process;

  receive : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rx_busy <= false;
        rx_valid <= '0';
      else
        if not rx_busy then
          if rx = '0' then
            rx_busy <= true;
            rx_tick <= CLKS_PER_BIT + CLKS_PER_BIT / 2 - 1;
            rx_bits <= 0;
          end if;
        elsif rx_tick /= 0 then
          rx_tick <= rx_tick - 1;
        elsif rx_bits = 8 then
          rx_busy <= false;
          rx_data <= rx_shift;
          rx_valid <= '1';
        else
          rx_shift <= rx & rx_shift(7 downto 1);
          rx_bits <= rx_bits + 1;
          rx_tick <= CLKS_PER_BIT - 1;
        end if;
        if sel = '1' and req.re = '1' then
          case to_integer(req.addr(1 downto 0)) is
            when 1 =>
              rsp.rdata <= (31 downto 2 => '0') & rx_valid & to_sl(tx_bits /= 0);
            when 2 =>
              rsp.rdata <= x"000000" & rx_data;
              rx_valid <= '0';
            when others =>
              rsp.rdata <= (others => '0');
          end case;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity soc_timer is
  port (clk, rst : in std_logic; sel : in std_logic; req : in bus_req_t; rsp : out bus_rsp_t; irq : out std_logic);
end entity;

architecture rtl of soc_timer is
  signal period  : unsigned(15 downto 0) := (others => '0');
  signal counter : unsigned(15 downto 0) := (others => '0');
  signal enable  : std_logic := '0';
  signal pending : std_logic := '0';
begin
  irq <= pending;
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        enable <= '0';
        pending <= '0';
        counter <= (others => '0');
      else
        if enable = '1' then
          if counter = period - 1 then
            counter <= (others => '0');
            pending <= '1';
          else
            counter <= counter + 1;
          end if;
        end if;
        if sel = '1' and req.we = '1' then
          case to_integer(req.addr(1 downto 0)) is
            when 0 => period <= unsigned(req.wdata(15 downto 0));
            when 1 => enable <= req.wdata(0);
            when 2 => pending <= '0';
            when others => null;
          end case;
        end if;
        if sel = '1' and req.re = '1' then
          rsp.rdata <= (others => '0');
          rsp.rdata(15 downto 0) <= std_logic_vector(counter);
          rsp.rdata(16) <= pending;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.soc_pkg.all;

entity soc_gpio is
  generic (WIDTH : positive := 8);
  port (
    clk      : in std_logic;
    sel      : in std_logic;
    req      : in bus_req_t;
    rsp      : out bus_rsp_t;
    gpio_out : out std_logic_vector(WIDTH - 1 downto 0);
    gpio_in  : in std_logic_vector(WIDTH - 1 downto 0)
  );
end entity;

architecture rtl of soc_gpio is
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if sel = '1' and req.we = '1' and req.addr(0) = '0' then
        gpio_out <= req.wdata(WIDTH - 1 downto 0);
      end if;
      if sel = '1' and req.re = '1' then
        rsp.rdata <= (others => '0');
        rsp.rdata(WIDTH - 1 downto 0) <= gpio_in;
      end if;
    end if;
  end process;
end architecture;
