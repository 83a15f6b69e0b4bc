library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (CLKS_PER_BIT : positive := 8);
  port (clk : in std_logic; rst : in std_logic;
        data : in std_logic_vector(7 downto 0); valid : in std_logic;
        ready : out std_logic; tx : out std_logic);
end entity;

architecture rtl of uart_tx is
  type state_t is (IDLE, START, DATA_BITS, STOP);
  signal state : state_t := IDLE;
  signal cnt : natural range 0 to CLKS_PER_BIT - 1 := 0;
  signal bit_idx : natural range 0 to 7 := 0;
  signal shreg : std_logic_vector(7 downto 0) := (others => '0');
begin
  ready <= '1' when state = IDLE else '0';
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= IDLE; tx <= '1'; cnt <= 0; bit_idx <= 0;
      else
        case state is
          when IDLE =>
            tx <= '1';
            if valid = '1' then
              shreg <= data; state <= START; cnt <= 0;
            end if;
          when START =>
            tx <= '0';
            if cnt = CLKS_PER_BIT - 1 then cnt <= 0; state <= DATA_BITS; bit_idx <= 0;
            else cnt <= cnt + 1; end if;
          when DATA_BITS =>
            tx <= shreg(bit_idx);
            if cnt = CLKS_PER_BIT - 1 then
              cnt <= 0;
              if bit_idx = 7 then state <= STOP; else bit_idx <= bit_idx + 1; end if;
            else cnt <= cnt + 1; end if;
          when STOP =>
            tx <= '1';
            if cnt = CLKS_PER_BIT - 1 then cnt <= 0; state <= IDLE;
            else cnt <= cnt + 1; end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
entity uart_rx is
  generic (CLKS_PER_BIT : positive := 8);
  port (clk, rst, rx : in std_logic;
        data : out std_logic_vector(7 downto 0); valid : out std_logic);
end entity;

architecture rtl of uart_rx is
  type state_t is (IDLE, START, DATA_BITS, STOP);
  signal state : state_t := IDLE;
  signal cnt : integer range 0 to CLKS_PER_BIT := 0;
  signal bit_idx : integer range 0 to 7 := 0;
  signal rx_s : std_logic_vector(1 downto 0) := "11";
begin
  process (clk)
    variable sh : std_logic_vector(7 downto 0);
  begin
    if rising_edge(clk) then
      rx_s <= rx_s(0) & rx;
      valid <= '0';
      if rst = '1' then
        state <= IDLE; cnt <= 0;
      else
        case state is
          when IDLE =>
            if rx_s(1) = '0' then state <= START; cnt <= 0; end if;
          when START =>
            if cnt = CLKS_PER_BIT / 2 - 1 then
              if rx_s(1) = '0' then state <= DATA_BITS; cnt <= 0; bit_idx <= 0;
              else state <= IDLE; end if;
            else cnt <= cnt + 1; end if;
          when DATA_BITS =>
            if cnt = CLKS_PER_BIT - 1 then
              cnt <= 0;
              data(bit_idx) <= rx_s(1);
              if bit_idx = 7 then state <= STOP; else bit_idx <= bit_idx + 1; end if;
            else cnt <= cnt + 1; end if;
          when STOP =>
            if cnt = CLKS_PER_BIT - 1 then
              cnt <= 0; state <= IDLE; valid <= rx_s(1);
            else cnt <= cnt + 1; end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sync_fifo is
  generic (DEPTH : positive := 16; WIDTH : positive := 8; ALMOST : natural := 2);
  port (clk, rst : in std_logic;
        wr_en : in std_logic; wr_data : in std_logic_vector(WIDTH - 1 downto 0);
        rd_en : in std_logic; rd_data : out std_logic_vector(WIDTH - 1 downto 0);
        full, empty, almost_full, almost_empty : out std_logic;
        count : out natural range 0 to DEPTH);
end entity;

architecture rtl of sync_fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal wp, rp : natural range 0 to DEPTH - 1 := 0;
  signal cnt : natural range 0 to DEPTH := 0;
begin
  full <= '1' when cnt = DEPTH else '0';
  empty <= '1' when cnt = 0 else '0';
  almost_full <= '1' when cnt >= DEPTH - ALMOST else '0';
  almost_empty <= '1' when cnt <= ALMOST else '0';
  count <= cnt;
  rd_data <= mem(rp);

  process (clk)
    variable do_wr, do_rd : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= 0; rp <= 0; cnt <= 0;
      else
        do_wr := wr_en = '1' and cnt < DEPTH;
        do_rd := rd_en = '1' and cnt > 0;
        if do_wr then
          mem(wp) <= wr_data;
          wp <= (wp + 1) mod DEPTH;
        end if;
        if do_rd then
          rp <= (rp + 1) mod DEPTH;
        end if;
        if do_wr and not do_rd then cnt <= cnt + 1;
        elsif do_rd and not do_wr then cnt <= cnt - 1;
        end if;
      end if;
    end if;
  end process;
end architecture;


library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package wb_pkg is
  type wb_m2s_t is record
    adr : std_logic_vector(3 downto 0);
    dat : std_logic_vector(7 downto 0);
    we, stb, cyc : std_logic;
  end record;
  type wb_s2m_t is record
    dat : std_logic_vector(7 downto 0);
    ack : std_logic;
  end record;
  constant WB_IDLE : wb_m2s_t := ((others => '0'), (others => '0'), '0', '0', '0');
  constant REG_DATA : natural := 0;
  constant REG_STATUS : natural := 1;
  constant REG_COUNT : natural := 2;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;
-- UART peripheral: transmit FIFO feeding the transmitter, receive FIFO filled by the receiver
entity wb_uart is
  generic (BAUD_DIV : positive := 8; FIFO_DEPTH : positive := 8);
  port (clk, rst : in std_logic; wbi : in wb_m2s_t; wbo : out wb_s2m_t; txd : out std_logic; rxd : in std_logic; irq : out std_logic);
end entity;
architecture str of wb_uart is
  component sync_fifo is
    generic (DEPTH : positive := 16; WIDTH : positive := 8; ALMOST : natural := 2);
    port (clk, rst : in std_logic;
          wr_en : in std_logic; wr_data : in std_logic_vector(WIDTH - 1 downto 0);
          rd_en : in std_logic; rd_data : out std_logic_vector(WIDTH - 1 downto 0);
          full, empty, almost_full, almost_empty : out std_logic;
          count : out natural range 0 to DEPTH);
  end component;
  signal tx_push, tx_pop, tx_full, tx_empty, rx_push, rx_pop, rx_full, rx_empty : std_logic := '0';
  signal tx_head, rx_head, rx_byte : std_logic_vector(7 downto 0);
  signal rx_count : natural range 0 to FIFO_DEPTH;
  signal tx_ready, rx_valid, tx_start, ack : std_logic := '0';
  signal overruns : unsigned(7 downto 0) := (others => '0');
begin
  txf : sync_fifo generic map (DEPTH => FIFO_DEPTH, WIDTH => 8)
    port map (clk => clk, rst => rst, wr_en => tx_push, wr_data => wbi.dat, rd_en => tx_pop, rd_data => tx_head,
              full => tx_full, empty => tx_empty, almost_full => open, almost_empty => open, count => open);
  rxf : sync_fifo generic map (FIFO_DEPTH, 8, 1)
    port map (clk, rst, rx_push, rx_byte, rx_pop, rx_head, rx_full, rx_empty, open, open, rx_count);
  tx : entity work.uart_tx generic map (CLKS_PER_BIT => BAUD_DIV)
    port map (clk => clk, rst => rst, data => tx_head, valid => tx_start, ready => tx_ready, tx => txd);
  rx : entity work.uart_rx generic map (BAUD_DIV) port map (clk, rst, rxd, rx_byte, rx_valid);

  tx_start <= tx_ready and not tx_empty and not tx_pop;
  irq <= not rx_empty;

  process (clk)
    variable sel : natural;
  begin
    if rising_edge(clk) then
      tx_push <= '0'; rx_pop <= '0'; tx_pop <= '0'; rx_push <= '0'; ack <= '0';
      if rst = '1' then
        overruns <= (others => '0');
      else
        tx_pop <= tx_start;
        if rx_valid = '1' then
          if rx_full = '1' then overruns <= overruns + 1; else rx_push <= '1'; end if;
        end if;
        if wbi.cyc = '1' and wbi.stb = '1' and ack = '0' then
          ack <= '1';
          sel := to_integer(unsigned(wbi.adr));
          case sel is
            when REG_DATA =>
              if wbi.we = '1' then tx_push <= not tx_full;
              else wbo.dat <= rx_head; rx_pop <= not rx_empty; end if;
            when REG_STATUS =>
              wbo.dat <= "0000" & tx_full & tx_empty & rx_full & rx_empty;
            when REG_COUNT =>
              wbo.dat <= std_logic_vector(to_unsigned(rx_count, 4)) & std_logic_vector(overruns(3 downto 0));
            when others =>
              wbo.dat <= x"EE";
          end case;
        end if;
      end if;
    end if;
  end process;
  wbo.ack <= ack;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.wb_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal wbi_a, wbi_b : wb_m2s_t := WB_IDLE;
  signal wbo_a, wbo_b : wb_s2m_t;
  signal a2b, b2a, irq_a, irq_b : std_logic;
  signal stop : boolean := false;

  procedure wb_xfer(signal clk : in std_logic; signal m : out wb_m2s_t; signal s : in wb_s2m_t;
                    adr : natural; we : std_logic; wdat : std_logic_vector(7 downto 0); variable rdat : out std_logic_vector(7 downto 0)) is
  begin
    m <= (adr => std_logic_vector(to_unsigned(adr, 4)), dat => wdat, we => we, stb => '1', cyc => '1');
    loop
      wait until rising_edge(clk);
      exit when s.ack = '1';
    end loop;
    rdat := s.dat;
    m <= WB_IDLE;
    wait until rising_edge(clk);
  end procedure;
begin
  clk <= not clk after 5 ns when not stop;
  ua : entity work.wb_uart generic map (BAUD_DIV => 5, FIFO_DEPTH => 4) port map (clk, rst, wbi_a, wbo_a, a2b, b2a, irq_a);
  ub : entity work.wb_uart generic map (BAUD_DIV => 5, FIFO_DEPTH => 16)
    port map (clk => clk, rst => rst, wbi => wbi_b, wbo => wbo_b, txd => b2a, rxd => a2b, irq => irq_b);

  -- side A sends a message, side B echoes every byte it receives, incremented
  side_a : process
    constant MSG : string := "Hello, UART loopback through two FIFOs!";
    variable d, st : std_logic_vector(7 downto 0);
    variable sent, got, errs, polls : natural := 0;
  begin
    wait for 30 ns;
    rst <= '0';
    wait until rising_edge(clk);
    while got < MSG'length loop
      if sent < MSG'length then
        wb_xfer(clk, wbi_a, wbo_a, REG_STATUS, '0', x"00", st);
        if st(3) = '0' then
          wb_xfer(clk, wbi_a, wbo_a, REG_DATA, '1', std_logic_vector(to_unsigned(character'pos(MSG(sent + 1)), 8)), d);
          sent := sent + 1;
        end if;
      end if;
      if irq_a = '1' then
        wb_xfer(clk, wbi_a, wbo_a, REG_DATA, '0', x"00", d);
        if to_integer(unsigned(d)) /= (character'pos(MSG(got + 1)) + 1) mod 256 then errs := errs + 1; end if;
        got := got + 1;
      else
        polls := polls + 1;
        wait until rising_edge(clk);
      end if;
    end loop;
    wb_xfer(clk, wbi_a, wbo_a, REG_COUNT, '0', x"00", d);
    report "side A: sent " & integer'image(sent) & " got " & integer'image(got) & " errors " & integer'image(errs)
      & " idle polls " & integer'image(polls) & " count reg " & to_hstring(d) & " at " & time'image(now);
    wb_xfer(clk, wbi_a, wbo_a, 7, '0', x"00", d);
    report "unmapped register reads " & to_hstring(d);
    stop <= true;
    wait;
  end process;

  side_b : process
    variable d, st : std_logic_vector(7 downto 0);
    variable echoed : natural := 0;
  begin
    wait until rst = '0';
    loop
      wait until rising_edge(clk) and irq_b = '1';
      wb_xfer(clk, wbi_b, wbo_b, REG_DATA, '0', x"00", d);
      loop
        wb_xfer(clk, wbi_b, wbo_b, REG_STATUS, '0', x"00", st);
        exit when st(3) = '0';
      end loop;
      wb_xfer(clk, wbi_b, wbo_b, REG_DATA, '1', std_logic_vector(unsigned(d) + 1), st);
      echoed := echoed + 1;
    end loop;
  end process;
end architecture;
