library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.spi_pkg.all;

entity spi_master is
  generic (
    DATA_W  : positive := 8;
    CLK_DIV : positive := 2;
    NUM_CS  : positive := 1
  );
  port (
    clk  : in  std_logic;
    rst  : in  std_logic;
    req  : in  spi_req_t(data(DATA_W - 1 downto 0));
    rsp  : out spi_rsp_t(data(DATA_W - 1 downto 0));
    sclk : out std_logic;
    mosi : out std_logic;
    miso : in  std_logic;
    cs_n : out std_logic_vector(NUM_CS - 1 downto 0)
  );
end entity;

architecture rtl of spi_master is
  type state_t is (IDLE, SELECT_SLAVE, LEAD, XFER, TRAIL);
  signal state    : state_t;
  signal div_cnt  : natural range 0 to CLK_DIV - 1;
  signal edge_cnt : natural range 0 to 2 * DATA_W;
  signal tx_sh    : std_logic_vector(DATA_W - 1 downto 0);
  signal rx_sh    : std_logic_vector(DATA_W - 1 downto 0);
  signal mode_r   : spi_mode_t;
  signal cs_r     : natural range 0 to NUM_CS - 1;
  signal lsb_r    : boolean;
  signal phase    : std_logic;
  signal mosi_r   : std_logic;
begin
  sclk <= cpol(mode_r) xor phase;
  mosi <= mosi_r;

  process (clk)
    variable tick : boolean;
  begin
    if rising_edge(clk) then
      rsp.done <= '0';
      if rst = '1' then
        state    <= IDLE;
        cs_n     <= (others => '1');
        phase    <= '0';
        mosi_r   <= '0';
        div_cnt  <= 0;
        edge_cnt <= 0;
        rsp.busy <= '0';
        rsp.data <= (others => '0');
        mode_r   <= 0;
        cs_r     <= 0;
        lsb_r    <= false;
      else
        tick := div_cnt = CLK_DIV - 1;
        if tick or state = IDLE then
          div_cnt <= 0;
        else
          div_cnt <= div_cnt + 1;
        end if;
        case state is
          when IDLE =>
            if req.start = '1' then
              assert req.cs < NUM_CS report "spi_master: no chip select " & integer'image(req.cs)
                severity failure;
              mode_r   <= req.mode;
              lsb_r    <= req.lsb_first;
              rsp.busy <= '1';
              edge_cnt <= 0;
              phase    <= '0';
              cs_r     <= req.cs;
              if req.lsb_first then
                tx_sh <= reverse(req.data);
              else
                tx_sh <= req.data;
              end if;
              state <= SELECT_SLAVE;
            end if;
          when SELECT_SLAVE =>
            -- The clock takes the idle level of the new mode before the slave is selected.
            if tick then
              cs_n(cs_r) <= '0';
              state      <= LEAD;
            end if;
          when LEAD =>
            -- The first bit is out half a period before the first edge when cpha is 0.
            if tick then
              if cpha(mode_r) = '0' then
                mosi_r <= tx_sh(DATA_W - 1);
                tx_sh  <= tx_sh(DATA_W - 2 downto 0) & '0';
              end if;
              state <= XFER;
            end if;
          when XFER =>
            if tick then
              phase    <= not phase;
              edge_cnt <= edge_cnt + 1;
              if edge_cnt mod 2 = 0 then
                -- leading edge
                if cpha(mode_r) = '0' then
                  rx_sh <= rx_sh(DATA_W - 2 downto 0) & miso;
                else
                  mosi_r <= tx_sh(DATA_W - 1);
                  tx_sh  <= tx_sh(DATA_W - 2 downto 0) & '0';
                end if;
              else
                -- trailing edge
                if cpha(mode_r) = '0' then
                  if edge_cnt /= 2 * DATA_W - 1 then
                    mosi_r <= tx_sh(DATA_W - 1);
                    tx_sh  <= tx_sh(DATA_W - 2 downto 0) & '0';
                  end if;
                else
                  rx_sh <= rx_sh(DATA_W - 2 downto 0) & miso;
                end if;
                if edge_cnt = 2 * DATA_W - 1 then
                  state <= TRAIL;
                end if;
              end if;
            end if;
          when TRAIL =>
            if tick then
              cs_n     <= (others => '1');
              rsp.busy <= '0';
              rsp.done <= '1';
              if lsb_r then
                rsp.data <= reverse(rx_sh);
              else
                rsp.data <= rx_sh;
              end if;
              state <= IDLE;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;
