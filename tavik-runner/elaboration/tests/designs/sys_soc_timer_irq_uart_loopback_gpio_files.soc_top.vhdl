library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity soc_top is
  generic (CLKS_PER_BIT : positive := 8; GPIO_WIDTH : positive := 8);
  port (
    clk, rst : in  std_logic;
    uart_tx  : out std_logic;
    uart_rx  : in  std_logic;
    gpio_out : out std_logic_vector(GPIO_WIDTH - 1 downto 0);
    gpio_in  : in  std_logic_vector(GPIO_WIDTH - 1 downto 0);
    halted   : out std_logic;
    ram_dump : out ram_t(0 to 63)
  );
end entity;

architecture structural of soc_top is
  signal imem_addr : unsigned(6 downto 0);
  signal imem_data : word_t;
  signal req       : bus_req_t;
  signal rsps      : rsp_array_t(0 to 3);
  signal rsp       : bus_rsp_t;
  signal sel       : std_logic_vector(0 to 3);
  signal irq       : std_logic;
  signal retired   : natural;
begin
  decode : for i in sel'range generate
    sel(i) <= '1' when device_of(req.addr) = i else '0';
  end generate;
  rsp <= rsps(device_of(req.addr)) when device_of(req.addr) <= 3 else (rdata => (others => 'X'));

  u_cpu : entity work.soc_cpu
    port map (clk => clk, rst => rst, imem_addr => imem_addr, imem_data => imem_data, req => req,
              rsp => rsp, irq => irq, halted => halted, retired => retired);
  u_rom : entity work.soc_rom port map (addr => imem_addr, data => imem_data);
  u_ram : entity work.soc_ram generic map (WORDS => 64)
    port map (clk => clk, sel => sel(DEV_RAM), req => req, rsp => rsps(DEV_RAM), dump => ram_dump);
  u_uart : entity work.soc_uart generic map (CLKS_PER_BIT => CLKS_PER_BIT)
    port map (clk => clk, rst => rst, sel => sel(DEV_UART), req => req, rsp => rsps(DEV_UART),
              tx => uart_tx, rx => uart_rx);
  u_timer : entity work.soc_timer
    port map (clk => clk, rst => rst, sel => sel(DEV_TIMER), req => req, rsp => rsps(DEV_TIMER), irq => irq);
  u_gpio : entity work.soc_gpio generic map (WIDTH => GPIO_WIDTH)
    port map (clk => clk, sel => sel(DEV_GPIO), req => req, rsp => rsps(DEV_GPIO),
              gpio_out => gpio_out, gpio_in => gpio_in);
end architecture;
