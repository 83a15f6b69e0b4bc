context work.soc_ctx;

entity uart_top is
  generic (
    N_CHAN : positive := 3;
    CLKS   : integer_vector := (2, 3, 4)
  );
  port (
    clk, rst : in  std_logic;
    push     : in  std_logic_vector(0 to N_CHAN - 1);
    data     : in  std_logic_vector(7 downto 0);
    rx_valid : out std_logic_vector(0 to N_CHAN - 1);
    rx_data  : out std_logic_vector(8 * N_CHAN - 1 downto 0)
  );
end entity uart_top;

architecture rtl of uart_top is
  component uart_chan is
    generic (CLKS : positive := 4);
    port (
      clk, rst  : in  std_logic;
      push      : in  std_logic;
      push_data : in  std_logic_vector(7 downto 0);
      rx_valid  : out std_logic;
      rx_data   : out std_logic_vector(7 downto 0)
    );
  end component;
begin
  chan : for i in 0 to N_CHAN - 1 generate
    u_chan : uart_chan
      generic map (CLKS => CLKS(CLKS'low + i))
      port map (clk => clk, rst => rst, push => push(i), push_data => data,
                rx_valid => rx_valid(i), rx_data => rx_data(8 * i + 7 downto 8 * i));
  end generate chan;
end architecture rtl;
