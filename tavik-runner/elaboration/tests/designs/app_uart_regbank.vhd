-- A UART with transmit and receive FIFOs behind a small register bank, driven by a bus
-- functional model; a protected scoreboard checks every byte that comes back on the loopback.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package uart_pkg is
  constant REG_DATA   : natural := 0;
  constant REG_STATUS : natural := 1;
  constant REG_CTRL   : natural := 2;
  constant REG_DIV    : natural := 3;

  type bus_req_t is record
    sel   : std_logic;
    wr    : std_logic;
    addr  : unsigned(1 downto 0);
    wdata : std_logic_vector(7 downto 0);
  end record;

  type bus_rsp_t is record
    ack   : std_logic;
    rdata : std_logic_vector(7 downto 0);
  end record;

  constant BUS_IDLE : bus_req_t := (sel => '0', wr => '0', addr => "00", wdata => x"00");

  function parity(v : std_logic_vector) return std_logic;
end package;

package body uart_pkg is
  function parity(v : std_logic_vector) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in v'range loop
      p := p xor v(i);
    end loop;
    return p;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sync_fifo is
  generic (WIDTH : positive := 8; DEPTH_LOG2 : positive := 3);
  port (
    clk, rst : in std_logic;
    wr_en    : in std_logic;
    wr_data  : in std_logic_vector(WIDTH - 1 downto 0);
    rd_en    : in std_logic;
    rd_data  : out std_logic_vector(WIDTH - 1 downto 0);
    full     : out std_logic;
    empty    : out std_logic;
    level    : out unsigned(DEPTH_LOG2 downto 0)
  );
end entity;

architecture rtl of sync_fifo is
  type mem_t is array (0 to 2 ** DEPTH_LOG2 - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem    : mem_t;
  signal wr_ptr : unsigned(DEPTH_LOG2 downto 0) := (others => '0');
  signal rd_ptr : unsigned(DEPTH_LOG2 downto 0) := (others => '0');
  signal count  : unsigned(DEPTH_LOG2 downto 0) := (others => '0');
begin
  count   <= wr_ptr - rd_ptr;
  level   <= count;
  full    <= '1' when count = 2 ** DEPTH_LOG2 else '0';
  empty   <= '1' when count = 0 else '0';
  rd_data <= mem(to_integer(rd_ptr(DEPTH_LOG2 - 1 downto 0)));

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wr_ptr <= (others => '0');
        rd_ptr <= (others => '0');
      else
        if wr_en = '1' and count /= 2 ** DEPTH_LOG2 then
          mem(to_integer(wr_ptr(DEPTH_LOG2 - 1 downto 0))) <= wr_data;
          wr_ptr <= wr_ptr + 1;
        end if;
        if rd_en = '1' and count /= 0 then
          rd_ptr <= rd_ptr + 1;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  port (
    clk, rst : in std_logic;
    tick     : in std_logic;
    parity_en: in std_logic;
    start    : in std_logic;
    data     : in std_logic_vector(7 downto 0);
    busy     : out std_logic;
    txd      : out std_logic
  );
end entity;

architecture rtl of uart_tx is
  type state_t is (IDLE, START_BIT, DATA_BITS, PARITY_BIT, STOP_BIT);
  signal state : state_t := IDLE;
  signal shreg : std_logic_vector(7 downto 0);
  signal bitn  : natural range 0 to 7;
  signal par   : std_logic;
begin
  busy <= '0' when state = IDLE else '1';

  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= IDLE;
        txd   <= '1';
      else
        case state is
          when IDLE =>
            txd <= '1';
            if start = '1' then
              shreg <= data;
              par   <= '0';
              state <= START_BIT;
            end if;
          when START_BIT =>
            if tick = '1' then
              txd   <= '0';
              bitn  <= 0;
              state <= DATA_BITS;
            end if;
          when DATA_BITS =>
            if tick = '1' then
              txd   <= shreg(0);
              par   <= par xor shreg(0);
              shreg <= '0' & shreg(7 downto 1);
              if bitn = 7 then
                state <= PARITY_BIT when parity_en = '1' else STOP_BIT;
              else
                bitn <= bitn + 1;
              end if;
            end if;
          when PARITY_BIT =>
            if tick = '1' then
              txd   <= par;
              state <= STOP_BIT;
            end if;
          when STOP_BIT =>
            if tick = '1' then
              txd   <= '1';
              state <= IDLE;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_rx is
  port (
    clk, rst  : in std_logic;
    tick      : in std_logic;
    parity_en : in std_logic;
    rxd       : in std_logic;
    valid     : out std_logic;
    data      : out std_logic_vector(7 downto 0);
    par_err   : out std_logic
  );
end entity;

architecture rtl of uart_rx is
  type state_t is (IDLE, DATA_BITS, PARITY_BIT, STOP_BIT);
  signal state : state_t := IDLE;
  signal shreg : std_logic_vector(7 downto 0);
  signal bitn  : natural range 0 to 7;
  signal par   : std_logic;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      valid <= '0';
      if rst = '1' then
        state   <= IDLE;
        par_err <= '0';
      elsif tick = '1' then
        case state is
          when IDLE =>
            if rxd = '0' then
              bitn  <= 0;
              par   <= '0';
              state <= DATA_BITS;
            end if;
          when DATA_BITS =>
            shreg <= rxd & shreg(7 downto 1);
            par   <= par xor rxd;
            if bitn = 7 then
              state <= PARITY_BIT when parity_en = '1' else STOP_BIT;
            else
              bitn <= bitn + 1;
            end if;
          when PARITY_BIT =>
            par_err <= par xor rxd;
            state   <= STOP_BIT;
          when STOP_BIT =>
            if rxd = '1' then
              valid <= '1';
              data  <= shreg;
            end if;
            state <= IDLE;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_pkg.all;

entity uart_top is
  port (
    clk, rst : in std_logic;
    req      : in bus_req_t;
    rsp      : out bus_rsp_t;
    txd      : out std_logic;
    rxd      : in std_logic
  );
end entity;

architecture rtl of uart_top is
  signal divisor   : unsigned(7 downto 0) := x"03";
  signal ctrl      : std_logic_vector(7 downto 0) := x"00";
  signal div_cnt   : unsigned(7 downto 0) := x"00";
  signal tick      : std_logic;
  signal txf_wr, txf_rd, txf_full, txf_empty : std_logic;
  signal rxf_wr, rxf_rd, rxf_full, rxf_empty : std_logic;
  signal txf_q, rxf_q, rx_data : std_logic_vector(7 downto 0);
  signal txf_level, rxf_level  : unsigned(3 downto 0);
  signal tx_busy, tx_start, rx_valid, par_err : std_logic;
  signal overrun : std_logic := '0';
begin
  tick_gen : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' or div_cnt = divisor then
        div_cnt <= (others => '0');
      else
        div_cnt <= div_cnt + 1;
      end if;
    end if;
  end process;
  tick <= '1' when div_cnt = divisor else '0';

  regs : process (clk)
  begin
    if rising_edge(clk) then
      rsp.ack <= '0';
      txf_wr  <= '0';
      rxf_rd  <= '0';
      if rst = '1' then
        ctrl    <= x"00";
        divisor <= x"03";
      elsif req.sel = '1' and rsp.ack = '0' then
        rsp.ack <= '1';
        if req.wr = '1' then
          case to_integer(req.addr) is
            when REG_DATA => txf_wr <= '1';
            when REG_CTRL => ctrl <= req.wdata;
            when REG_DIV  => divisor <= unsigned(req.wdata);
            when others   => null;
          end case;
        else
          case to_integer(req.addr) is
            when REG_DATA =>
              rsp.rdata <= rxf_q;
              rxf_rd    <= '1';
            when REG_STATUS =>
              rsp.rdata <= overrun & par_err & std_logic_vector(rxf_level(2 downto 0)) & txf_full & rxf_empty & tx_busy;
            when REG_CTRL => rsp.rdata <= ctrl;
            when REG_DIV  => rsp.rdata <= std_logic_vector(divisor);
            when others   => rsp.rdata <= x"00";
          end case;
        end if;
      end if;
    end if;
  end process;

  txf : entity work.sync_fifo
    generic map (WIDTH => 8, DEPTH_LOG2 => 3)
    port map (clk => clk, rst => rst, wr_en => txf_wr, wr_data => req.wdata, rd_en => txf_rd,
              rd_data => txf_q, full => txf_full, empty => txf_empty, level => txf_level);

  rxf : entity work.sync_fifo
    generic map (WIDTH => 8, DEPTH_LOG2 => 3)
    port map (clk => clk, rst => rst, wr_en => rxf_wr, wr_data => rx_data, rd_en => rxf_rd,
              rd_data => rxf_q, full => rxf_full, empty => rxf_empty, level => rxf_level);

  tx_start <= '1' when txf_empty = '0' and tx_busy = '0' and txf_rd = '0' else '0';
  txf_rd   <= tx_start when rising_edge(clk);

  tx : entity work.uart_tx
    port map (clk => clk, rst => rst, tick => tick, parity_en => ctrl(0), start => tx_start,
              data => txf_q, busy => tx_busy, txd => txd);

  rx : entity work.uart_rx
    port map (clk => clk, rst => rst, tick => tick, parity_en => ctrl(0), rxd => rxd,
              valid => rx_valid, data => rx_data, par_err => par_err);

  rxf_wr <= rx_valid and not rxf_full;

  overrun_flag : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        overrun <= '0';
      elsif rx_valid = '1' and rxf_full = '1' then
        overrun <= '1';
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

package scoreboard_pkg is
  type scoreboard_t is protected
    procedure expect(v : std_logic_vector(7 downto 0));
    procedure check(v : std_logic_vector(7 downto 0); what : string);
    impure function pending return natural;
    impure function errors return natural;
    impure function checked return natural;
  end protected;
end package;

package body scoreboard_pkg is
  type scoreboard_t is protected body
    type slot_t is array (0 to 31) of std_logic_vector(7 downto 0);
    variable slots : slot_t;
    variable head, tail : natural := 0;
    variable n_err, n_ok : natural := 0;

    procedure expect(v : std_logic_vector(7 downto 0)) is
    begin
      slots(tail mod 32) := v;
      tail := tail + 1;
    end procedure;

    procedure check(v : std_logic_vector(7 downto 0); what : string) is
    begin
      if head = tail then
        report what & ": unexpected byte x" & to_hstring(v) severity error;
        n_err := n_err + 1;
      elsif slots(head mod 32) /= v then
        report what & ": got x" & to_hstring(v) & " expected x" & to_hstring(slots(head mod 32))
          severity error;
        n_err := n_err + 1;
        head := head + 1;
      else
        n_ok := n_ok + 1;
        head := head + 1;
      end if;
    end procedure;

    impure function pending return natural is
    begin
      return tail - head;
    end function;

    impure function errors return natural is
    begin
      return n_err;
    end function;

    impure function checked return natural is
    begin
      return n_ok;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.uart_pkg.all;
use work.scoreboard_pkg.all;

entity tb is
end entity;

architecture bfm of tb is
  signal clk     : std_logic := '0';
  signal rst     : std_logic := '1';
  signal req     : bus_req_t := BUS_IDLE;
  signal rsp     : bus_rsp_t;
  signal line_s  : std_logic;
  signal done    : boolean := false;
  shared variable sb : scoreboard_t;

  procedure bus_write(signal r : out bus_req_t; signal a : in bus_rsp_t; signal c : in std_logic;
                      addr : natural; data : std_logic_vector(7 downto 0)) is
  begin
    r <= (sel => '1', wr => '1', addr => to_unsigned(addr, 2), wdata => data);
    wait until rising_edge(c) and a.ack = '1';
    r <= BUS_IDLE;
    wait until rising_edge(c);
  end procedure;

  procedure bus_read(signal r : out bus_req_t; signal a : in bus_rsp_t; signal c : in std_logic;
                     addr : natural; data : out std_logic_vector(7 downto 0)) is
  begin
    r <= (sel => '1', wr => '0', addr => to_unsigned(addr, 2), wdata => x"00");
    wait until rising_edge(c) and a.ack = '1';
    data := a.rdata;
    r <= BUS_IDLE;
    wait until rising_edge(c);
  end procedure;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.uart_top
    port map (clk => clk, rst => rst, req => req, rsp => rsp, txd => line_s, rxd => line_s);

  stim : process
    variable d, st : std_logic_vector(7 downto 0);
    variable sent  : natural := 0;
    constant msg   : string := "Hi UART!";
    variable waits : natural;
  begin
    wait for 22 ns;
    rst <= '0';
    wait until rising_edge(clk);
    bus_write(req, rsp, clk, REG_DIV, x"02");
    bus_read(req, rsp, clk, REG_DIV, d);
    assert d = x"02" report "divisor read back x" & to_hstring(d) severity error;

    for pass in 0 to 1 loop
      bus_write(req, rsp, clk, REG_CTRL, (0 => std_logic'val(pass + 2), others => '0'));
      for i in msg'range loop
        d := std_logic_vector(to_unsigned(character'pos(msg(i)) + pass, 8));
        sb.expect(d);
        bus_write(req, rsp, clk, REG_DATA, d);
        sent := sent + 1;
        -- Never fill the receive side past what it holds.
        if i mod 4 = 0 then
          waits := 0;
          loop
            bus_read(req, rsp, clk, REG_STATUS, st);
            exit when st(1) = '0' or waits = 500;
            waits := waits + 1;
          end loop;
          while st(1) = '0' loop
            bus_read(req, rsp, clk, REG_DATA, d);
            sb.check(d, "pass " & integer'image(pass));
            bus_read(req, rsp, clk, REG_STATUS, st);
          end loop;
        end if;
      end loop;
      -- Drain what is left.
      waits := 0;
      while sb.pending > 0 and waits < 2000 loop
        bus_read(req, rsp, clk, REG_STATUS, st);
        if st(1) = '0' then
          bus_read(req, rsp, clk, REG_DATA, d);
          sb.check(d, "pass " & integer'image(pass));
        end if;
        waits := waits + 1;
      end loop;
      bus_read(req, rsp, clk, REG_STATUS, st);
      report "pass " & integer'image(pass) & " status x" & to_hstring(st) & " checked "
        & integer'image(sb.checked) & " at " & time'image(now);
    end loop;

    report "sent " & integer'image(sent) & " bytes, " & integer'image(sb.errors) & " errors, "
      & integer'image(sb.pending) & " pending";
    assert sb.errors = 0 and sb.pending = 0 report "scoreboard failed" severity failure;
    done <= true;
    wait;
  end process;
end architecture;
