-- A small system on a chip: a multi-cycle processor of a 32-bit three-operand instruction set runs a
-- program from a ROM constant built by assembler functions; it and a DMA engine share a bus of record
-- requests and responses through a round-robin arbiter; an address decoder made by a generate selects
-- the RAM, the UART (transmitter looped back to the receiver), the timer, the interrupt controller and
-- the DMA registers. The program sums, fills a table, copies it by DMA, takes timer interrupts, sends
-- bytes through the UART and reads them back; the bench checks memory words and the bytes on the line.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package soc_pkg is
  subtype word_t is std_logic_vector(31 downto 0);
  subtype addr_t is unsigned(15 downto 0);

  type bus_req_t is record
    valid : std_logic;
    we    : std_logic;
    addr  : addr_t;
    wdata : word_t;
  end record;
  type bus_rsp_t is record
    ready : std_logic;
    rdata : word_t;
  end record;
  constant REQ_IDLE : bus_req_t := (valid => '0', we => '0', addr => (others => '0'), wdata => (others => '0'));
  constant RSP_IDLE : bus_rsp_t := (ready => '0', rdata => (others => '0'));
  type bus_req_array_t is array (natural range <>) of bus_req_t;
  type bus_rsp_array_t is array (natural range <>) of bus_rsp_t;

  type region_t is record
    base : addr_t;
    mask : addr_t;
  end record;
  type region_array_t is array (natural range <>) of region_t;

  constant SLAVE_RAM   : natural := 0;
  constant SLAVE_UART  : natural := 1;
  constant SLAVE_TIMER : natural := 2;
  constant SLAVE_INTC  : natural := 3;
  constant SLAVE_DMA   : natural := 4;
  constant SLAVES      : natural := 5;
  constant MAP_TABLE : region_array_t(0 to SLAVES - 1) := (
    SLAVE_RAM   => (base => x"0000", mask => x"FF00"),
    SLAVE_UART  => (base => x"1000", mask => x"FFF0"),
    SLAVE_TIMER => (base => x"2000", mask => x"FFF0"),
    SLAVE_INTC  => (base => x"3000", mask => x"FFF0"),
    SLAVE_DMA   => (base => x"4000", mask => x"FFF0"));

  constant RAM_WORDS : positive := 256;
  type ram_t is array (0 to RAM_WORDS - 1) of word_t;

  -- Instruction: opcode(31:24) rd(23:20) rs(19:16) imm(15:0); register operand rt in imm(3:0).
  type opcode_t is (OP_NOP, OP_LI, OP_ADD, OP_ADDI, OP_SUB, OP_AND, OP_ANDI, OP_OR, OP_XOR, OP_SHLI,
                    OP_LW, OP_SW, OP_BEQ, OP_BNE, OP_BLT, OP_JMP, OP_JAL, OP_JR, OP_EI, OP_DI, OP_RETI,
                    OP_HALT);
  subtype reg_t is natural range 0 to 15;
  type rom_t is array (natural range <>) of word_t;

  function encode(op : opcode_t; rd, rs : reg_t; imm : integer) return word_t;
  function decode_op(w : word_t) return opcode_t;
  function li(rd : reg_t; imm : integer) return word_t;
  function add(rd, rs, rt : reg_t) return word_t;
  function sub(rd, rs, rt : reg_t) return word_t;
  function addi(rd, rs : reg_t; imm : integer) return word_t;
  function andi(rd, rs : reg_t; imm : integer) return word_t;
  function rrr(op : opcode_t; rd, rs, rt : reg_t) return word_t;
  function shli(rd, rs : reg_t; imm : natural) return word_t;
  function lw(rd : reg_t; imm : integer; rs : reg_t) return word_t;
  function sw(rd : reg_t; imm : integer; rs : reg_t) return word_t;
  function beq(rd, rs : reg_t; target : natural) return word_t;
  function bne(rd, rs : reg_t; target : natural) return word_t;
  function blt(rd, rs : reg_t; target : natural) return word_t;
  function jmp(target : natural) return word_t;
  function jal(rd : reg_t; target : natural) return word_t;
  function jr(rs : reg_t) return word_t;
  function op0(op : opcode_t) return word_t;

  function to_hex(v : std_logic_vector) return string;
end package;

package body soc_pkg is
  function encode(op : opcode_t; rd, rs : reg_t; imm : integer) return word_t is
    variable w : word_t;
  begin
    w(31 downto 24) := std_logic_vector(to_unsigned(opcode_t'pos(op), 8));
    w(23 downto 20) := std_logic_vector(to_unsigned(rd, 4));
    w(19 downto 16) := std_logic_vector(to_unsigned(rs, 4));
    w(15 downto 0)  := std_logic_vector(to_signed(imm, 16));
    return w;
  end function;

  function decode_op(w : word_t) return opcode_t is
    constant code : natural := to_integer(unsigned(w(31 downto 24)));
  begin
    if code > opcode_t'pos(opcode_t'high) then
      return OP_NOP;
    end if;
    return opcode_t'val(code);
  end function;

  function li(rd : reg_t; imm : integer) return word_t is
  begin
    return encode(OP_LI, rd, 0, imm);
  end function;
  function rrr(op : opcode_t; rd, rs, rt : reg_t) return word_t is
  begin
    return encode(op, rd, rs, rt);
  end function;
  function add(rd, rs, rt : reg_t) return word_t is
  begin
    return rrr(OP_ADD, rd, rs, rt);
  end function;
  function sub(rd, rs, rt : reg_t) return word_t is
  begin
    return rrr(OP_SUB, rd, rs, rt);
  end function;
  function addi(rd, rs : reg_t; imm : integer) return word_t is
  begin
    return encode(OP_ADDI, rd, rs, imm);
  end function;
  function andi(rd, rs : reg_t; imm : integer) return word_t is
  begin
    return encode(OP_ANDI, rd, rs, imm);
  end function;
  function shli(rd, rs : reg_t; imm : natural) return word_t is
  begin
    return encode(OP_SHLI, rd, rs, imm);
  end function;
  function lw(rd : reg_t; imm : integer; rs : reg_t) return word_t is
  begin
    return encode(OP_LW, rd, rs, imm);
  end function;
  function sw(rd : reg_t; imm : integer; rs : reg_t) return word_t is
  begin
    return encode(OP_SW, rd, rs, imm);
  end function;
  function beq(rd, rs : reg_t; target : natural) return word_t is
  begin
    return encode(OP_BEQ, rd, rs, target);
  end function;
  function bne(rd, rs : reg_t; target : natural) return word_t is
  begin
    return encode(OP_BNE, rd, rs, target);
  end function;
  function blt(rd, rs : reg_t; target : natural) return word_t is
  begin
    return encode(OP_BLT, rd, rs, target);
  end function;
  function jmp(target : natural) return word_t is
  begin
    return encode(OP_JMP, 0, 0, target);
  end function;
  function jal(rd : reg_t; target : natural) return word_t is
  begin
    return encode(OP_JAL, rd, 0, target);
  end function;
  function jr(rs : reg_t) return word_t is
  begin
    return encode(OP_JR, 0, rs, 0);
  end function;
  function op0(op : opcode_t) return word_t is
  begin
    return encode(op, 0, 0, 0);
  end function;

  function to_hex(v : std_logic_vector) return string is
    constant digits : string(1 to 16) := "0123456789ABCDEF";
    constant n : natural := (v'length + 3) / 4;
    variable padded : unsigned(n * 4 - 1 downto 0) := resize(unsigned(v), n * 4);
    variable s : string(1 to n);
  begin
    for i in 0 to n - 1 loop
      s(n - i) := digits(to_integer(padded(i * 4 + 3 downto i * 4)) + 1);
    end loop;
    return s;
  end function;
end package body;

-- Round-robin arbiter of bus masters: a grant holds until the granted request is answered.
library ieee;
use ieee.std_logic_1164.all;
use work.soc_pkg.all;

entity bus_arbiter is
  generic (MASTERS : positive);
  port (
    clk, rst : in std_logic;
    m_req    : in bus_req_array_t(0 to MASTERS - 1);
    m_rsp    : out bus_rsp_array_t(0 to MASTERS - 1);
    s_req    : out bus_req_t;
    s_rsp    : in bus_rsp_t);
end entity;

architecture rtl of bus_arbiter is
  signal owner : natural range 0 to MASTERS - 1 := 0;
  signal busy  : boolean := false;
begin
  process (clk)
    variable candidate : natural range 0 to MASTERS - 1;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        busy <= false;
        owner <= MASTERS - 1;
      elsif busy then
        if s_rsp.ready = '1' then
          busy <= false;
        end if;
      else
        for step in 1 to MASTERS loop
          candidate := (owner + step) mod MASTERS;
          if m_req(candidate).valid = '1' then
            owner <= candidate;
            busy <= true;
            exit;
          end if;
        end loop;
      end if;
    end if;
  end process;

  s_req <= m_req(owner) when busy else REQ_IDLE;

  responses : for m in 0 to MASTERS - 1 generate
    m_rsp(m) <= s_rsp when busy and owner = m else RSP_IDLE;
  end generate;
end architecture;

-- Address decoder: one select per region, and the selected slave's response.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity bus_decoder is
  generic (REGIONS : region_array_t);
  port (
    m_req : in bus_req_t;
    m_rsp : out bus_rsp_t;
    sel   : out std_logic_vector(REGIONS'range);
    s_rsp : in bus_rsp_array_t(REGIONS'range));
end entity;

architecture rtl of bus_decoder is
begin
  selects : for r in REGIONS'range generate
    sel(r) <= m_req.valid when (m_req.addr and REGIONS(r).mask) = REGIONS(r).base else '0';
  end generate;

  process (all)
    variable rsp : bus_rsp_t;
  begin
    rsp := RSP_IDLE;
    for r in REGIONS'range loop
      if sel(r) = '1' then
        rsp := s_rsp(r);
      end if;
    end loop;
    m_rsp <= rsp;
  end process;
end architecture;

-- RAM of words as a signal array; answers one cycle after a select.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity ram is
  port (
    clk : in std_logic;
    sel : in std_logic;
    req : in bus_req_t;
    rsp : out bus_rsp_t;
    contents : out ram_t);
end entity;

architecture rtl of ram is
  signal mem : ram_t := (others => (others => '0'));
  signal ready : std_logic := '0';
begin
  process (clk)
    variable index : natural range 0 to RAM_WORDS - 1;
  begin
    if rising_edge(clk) then
      ready <= '0';
      if sel = '1' and ready = '0' then
        index := to_integer(req.addr(7 downto 0));
        if req.we = '1' then
          mem(index) <= req.wdata;
        else
          rsp.rdata <= mem(index);
        end if;
        ready <= '1';
      end if;
    end if;
  end process;
  rsp.ready <= ready;
  contents <= mem;
end architecture;

-- UART transmitter: start bit, eight data bits from the least significant, stop bit.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity uart_tx is
  generic (BAUD_DIV : positive);
  port (
    clk, rst : in std_logic;
    start    : in std_logic;
    data     : in std_logic_vector(7 downto 0);
    busy     : out std_logic;
    line     : out std_logic);
end entity;

architecture rtl of uart_tx is
  signal shifter : std_logic_vector(9 downto 0) := (others => '1');
  signal bits_left : natural range 0 to 10 := 0;
  signal divider : natural range 0 to BAUD_DIV - 1 := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        shifter <= (others => '1');
        bits_left <= 0;
        divider <= 0;
      elsif bits_left = 0 then
        if start = '1' then
          shifter <= '1' & data & '0';
          bits_left <= 10;
          divider <= 0;
        end if;
      elsif divider = BAUD_DIV - 1 then
        divider <= 0;
        shifter <= '1' & shifter(9 downto 1);
        bits_left <= bits_left - 1;
      else
        divider <= divider + 1;
      end if;
    end if;
  end process;
  line <= shifter(0) when bits_left /= 0 else '1';
  busy <= '1' when bits_left /= 0 or start = '1' else '0';
end architecture;

-- UART receiver: finds the start bit, samples each bit in its middle, checks the stop bit.
library ieee;
use ieee.std_logic_1164.all;

entity uart_rx is
  generic (BAUD_DIV : positive);
  port (
    clk, rst : in std_logic;
    line     : in std_logic;
    valid    : out std_logic;
    data     : out std_logic_vector(7 downto 0);
    framing  : out std_logic);
end entity;

architecture rtl of uart_rx is
  type state_t is (IDLE, START_BIT, DATA_BITS, STOP_BIT);
  signal state : state_t := IDLE;
  signal count : natural range 0 to BAUD_DIV - 1 := 0;
  signal index : natural range 0 to 7 := 0;
  signal shifter : std_logic_vector(7 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      valid <= '0';
      if rst = '1' then
        state <= IDLE;
        framing <= '0';
      else
        case state is
          when IDLE =>
            if line = '0' then
              state <= START_BIT;
              count <= 0;
            end if;
          when START_BIT =>
            if count = BAUD_DIV / 2 - 1 then
              count <= 0;
              index <= 0;
              state <= DATA_BITS when line = '0' else IDLE;
            else
              count <= count + 1;
            end if;
          when DATA_BITS =>
            if count = BAUD_DIV - 1 then
              count <= 0;
              shifter <= line & shifter(7 downto 1);
              if index = 7 then
                state <= STOP_BIT;
              else
                index <= index + 1;
              end if;
            else
              count <= count + 1;
            end if;
          when STOP_BIT =>
            if count = BAUD_DIV - 1 then
              count <= 0;
              state <= IDLE;
              if line = '1' then
                valid <= '1';
                data <= shifter;
              else
                framing <= '1';
              end if;
            else
              count <= count + 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;

-- UART registers: 0 transmit (write) and status (read: bit 0 busy, bit 1 framing error);
-- 1 pops the receive queue; 2 the number of bytes queued.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity uart is
  generic (BAUD_DIV : positive := 4; DEPTH : positive := 8);
  port (
    clk, rst : in std_logic;
    sel      : in std_logic;
    req      : in bus_req_t;
    rsp      : out bus_rsp_t;
    txd      : out std_logic;
    rxd      : in std_logic;
    rx_irq   : out std_logic;
    rx_seen  : out std_logic;
    rx_byte  : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of uart is
  type queue_t is array (0 to DEPTH - 1) of std_logic_vector(7 downto 0);
  signal queue : queue_t;
  signal head, tail : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;
  signal tx_start, tx_busy, rx_valid, framing : std_logic;
  signal tx_data, rx_data : std_logic_vector(7 downto 0);
  signal ready : std_logic := '0';
begin
  tx : entity work.uart_tx generic map (BAUD_DIV => BAUD_DIV)
    port map (clk => clk, rst => rst, start => tx_start, data => tx_data, busy => tx_busy, line => txd);
  rx : entity work.uart_rx generic map (BAUD_DIV => BAUD_DIV)
    port map (clk => clk, rst => rst, line => rxd, valid => rx_valid, data => rx_data, framing => framing);

  tx_start <= sel and req.we and not ready when req.addr(3 downto 0) = x"0" else '0';
  tx_data <= req.wdata(7 downto 0);

  process (clk)
    variable pop : boolean;
  begin
    if rising_edge(clk) then
      ready <= '0';
      pop := false;
      if rst = '1' then
        head <= 0;
        tail <= 0;
        count <= 0;
      else
        if sel = '1' and ready = '0' then
          ready <= '1';
          rsp.rdata <= (others => '0');
          if req.we = '0' then
            case to_integer(req.addr(3 downto 0)) is
              when 0 => rsp.rdata(1 downto 0) <= framing & tx_busy;
              when 1 =>
                if count /= 0 then
                  rsp.rdata(7 downto 0) <= queue(head);
                  pop := true;
                end if;
              when 2 => rsp.rdata <= std_logic_vector(to_unsigned(count, 32));
              when others => null;
            end case;
          end if;
        end if;
        if pop then
          head <= (head + 1) mod DEPTH;
        end if;
        if rx_valid = '1' and count < DEPTH then
          queue(tail) <= rx_data;
          tail <= (tail + 1) mod DEPTH;
        end if;
        if pop and not (rx_valid = '1' and count < DEPTH) then
          count <= count - 1;
        elsif not pop and rx_valid = '1' and count < DEPTH then
          count <= count + 1;
        end if;
      end if;
    end if;
  end process;
  rsp.ready <= ready;
  rx_irq <= rx_valid;
  rx_seen <= rx_valid;
  rx_byte <= rx_data;
end architecture;

-- Down-counting timer: 0 reload value, 1 control (bit 0 run, bit 1 reload), 2 count, 3 status.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity timer is
  port (
    clk, rst : in std_logic;
    sel      : in std_logic;
    req      : in bus_req_t;
    rsp      : out bus_rsp_t;
    irq      : out std_logic);
end entity;

architecture rtl of timer is
  signal reload, count : unsigned(31 downto 0) := (others => '0');
  signal control : std_logic_vector(1 downto 0) := "00";
  signal expired : std_logic := '0';
  signal ready : std_logic := '0';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      ready <= '0';
      if rst = '1' then
        control <= "00";
        expired <= '0';
        count <= (others => '0');
      else
        if control(0) = '1' then
          if count = 0 then
            expired <= '1';
            if control(1) = '1' then
              count <= reload;
            else
              control(0) <= '0';
            end if;
          else
            count <= count - 1;
          end if;
        end if;
        if sel = '1' and ready = '0' then
          ready <= '1';
          rsp.rdata <= (others => '0');
          case to_integer(req.addr(3 downto 0)) is
            when 0 =>
              if req.we = '1' then
                reload <= unsigned(req.wdata);
                count <= unsigned(req.wdata);
              else
                rsp.rdata <= std_logic_vector(reload);
              end if;
            when 1 =>
              if req.we = '1' then
                control <= req.wdata(1 downto 0);
              else
                rsp.rdata(1 downto 0) <= control;
              end if;
            when 2 => rsp.rdata <= std_logic_vector(count);
            when 3 =>
              if req.we = '1' then
                expired <= '0';
              else
                rsp.rdata(0) <= expired;
              end if;
            when others => null;
          end case;
        end if;
      end if;
    end if;
  end process;
  rsp.ready <= ready;
  irq <= expired;
end architecture;

-- Interrupt controller: sources latch as pending on their rising edge; 0 pending, 1 enable, 2 acknowledge.
library ieee;
use ieee.std_logic_1164.all;
use work.soc_pkg.all;

entity intc is
  generic (LINES : positive);
  port (
    clk, rst : in std_logic;
    sel      : in std_logic;
    req      : in bus_req_t;
    rsp      : out bus_rsp_t;
    sources  : in std_logic_vector(LINES - 1 downto 0);
    irq      : out std_logic);
end entity;

architecture rtl of intc is
  signal pending, enable, last : std_logic_vector(LINES - 1 downto 0) := (others => '0');
  signal ready : std_logic := '0';
begin
  process (clk)
    variable next_pending : std_logic_vector(LINES - 1 downto 0);
  begin
    if rising_edge(clk) then
      ready <= '0';
      last <= sources;
      if rst = '1' then
        pending <= (others => '0');
        enable <= (others => '0');
      else
        next_pending := pending or (sources and not last);
        if sel = '1' and ready = '0' then
          ready <= '1';
          rsp.rdata <= (others => '0');
          case req.addr(3 downto 0) is
            when x"0" => rsp.rdata(LINES - 1 downto 0) <= pending;
            when x"1" =>
              if req.we = '1' then
                enable <= req.wdata(LINES - 1 downto 0);
              else
                rsp.rdata(LINES - 1 downto 0) <= enable;
              end if;
            when x"2" =>
              if req.we = '1' then
                next_pending := next_pending and not req.wdata(LINES - 1 downto 0);
              end if;
            when others => null;
          end case;
        end if;
        pending <= next_pending;
      end if;
    end if;
  end process;
  rsp.ready <= ready;
  irq <= or (pending and enable);
end architecture;

-- DMA engine: registers 0 source, 1 destination, 2 length, 3 control (write 1 starts; read bit 0 busy);
-- copies word by word as a bus master and pulses done at the end.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity dma is
  port (
    clk, rst : in std_logic;
    sel      : in std_logic;
    req      : in bus_req_t;
    rsp      : out bus_rsp_t;
    m_req    : out bus_req_t;
    m_rsp    : in bus_rsp_t;
    done     : out std_logic);
end entity;

architecture rtl of dma is
  type state_t is (IDLE, READING, WRITING);
  signal state : state_t := IDLE;
  signal src, dst : addr_t := (others => '0');
  signal len : natural range 0 to 65535 := 0;
  signal ready : std_logic := '0';
begin
  process (clk)
  begin
    if rising_edge(clk) then
      ready <= '0';
      done <= '0';
      if rst = '1' then
        state <= IDLE;
        m_req <= REQ_IDLE;
      else
        if sel = '1' and ready = '0' then
          ready <= '1';
          rsp.rdata <= (others => '0');
          case to_integer(req.addr(3 downto 0)) is
            when 0 => if req.we = '1' then src <= unsigned(req.wdata(15 downto 0)); end if;
            when 1 => if req.we = '1' then dst <= unsigned(req.wdata(15 downto 0)); end if;
            when 2 => if req.we = '1' then len <= to_integer(unsigned(req.wdata(15 downto 0))); end if;
            when 3 =>
              if req.we = '1' then
                if req.wdata(0) = '1' and state = IDLE and len /= 0 then
                  state <= READING;
                  m_req <= (valid => '1', we => '0', addr => src, wdata => (others => '0'));
                end if;
              else
                rsp.rdata(0) <= '1' when state /= IDLE else '0';
              end if;
            when others => null;
          end case;
        end if;
        case state is
          when IDLE => null;
          when READING =>
            if m_rsp.ready = '1' then
              m_req <= (valid => '1', we => '1', addr => dst, wdata => m_rsp.rdata);
              state <= WRITING;
            end if;
          when WRITING =>
            if m_rsp.ready = '1' then
              if len = 1 then
                m_req <= REQ_IDLE;
                state <= IDLE;
                done <= '1';
              else
                m_req <= (valid => '1', we => '0', addr => src + 1, wdata => (others => '0'));
                state <= READING;
              end if;
              src <= src + 1;
              dst <= dst + 1;
              len <= len - 1;
            end if;
        end case;
      end if;
    end if;
  end process;
  rsp.ready <= ready;
end architecture;

-- Multi-cycle processor: fetch, execute, memory, write back; sixteen registers with r0 zero;
-- an interrupt taken between instructions saves the return address and jumps to VECTOR.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity cpu is
  generic (PROGRAM : rom_t; VECTOR : natural);
  port (
    clk, rst : in std_logic;
    irq      : in std_logic;
    m_req    : out bus_req_t;
    m_rsp    : in bus_rsp_t;
    halted   : out boolean;
    retired  : out natural);
end entity;

architecture rtl of cpu is
  type state_t is (FETCH, EXECUTE, MEMORY, HALT);
  type regs_t is array (reg_t) of signed(31 downto 0);
  signal state : state_t := FETCH;
  signal regs : regs_t := (others => (others => '0'));
  signal pc, epc : natural range 0 to PROGRAM'length := 0;
  signal ir : word_t := (others => '0');
  signal ie : boolean := false;
  signal count : natural := 0;
begin
  process (clk)
    variable op : opcode_t;
    variable rd, rs, rt : reg_t;
    variable imm : signed(31 downto 0);
    variable a, b, result : signed(31 downto 0);
    variable write_back : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= FETCH;
        pc <= 0;
        ie <= false;
        m_req <= REQ_IDLE;
        count <= 0;
      else
        case state is
          when FETCH =>
            if irq = '1' and ie then
              epc <= pc;
              pc <= VECTOR;
              ie <= false;
            else
              ir <= PROGRAM(PROGRAM'low + pc);
              state <= EXECUTE;
            end if;
          when EXECUTE =>
            op := decode_op(ir);
            rd := to_integer(unsigned(ir(23 downto 20)));
            rs := to_integer(unsigned(ir(19 downto 16)));
            rt := to_integer(unsigned(ir(3 downto 0)));
            imm := resize(signed(ir(15 downto 0)), 32);
            a := regs(rs);
            b := regs(rt);
            write_back := true;
            result := (others => '0');
            state <= FETCH;
            pc <= pc + 1;
            count <= count + 1;
            case op is
              when OP_NOP => write_back := false;
              when OP_LI => result := imm;
              when OP_ADD => result := a + b;
              when OP_ADDI => result := a + imm;
              when OP_SUB => result := a - b;
              when OP_AND => result := a and b;
              when OP_ANDI => result := a and imm;
              when OP_OR => result := a or b;
              when OP_XOR => result := a xor b;
              when OP_SHLI => result := shift_left(a, to_integer(imm(4 downto 0)));
              when OP_LW | OP_SW =>
                write_back := false;
                m_req.valid <= '1';
                m_req.addr <= unsigned(resize(a + imm, 16));
                if op = OP_SW then
                  m_req.we <= '1';
                  m_req.wdata <= std_logic_vector(regs(rd));
                else
                  m_req.we <= '0';
                end if;
                state <= MEMORY;
              when OP_BEQ | OP_BNE | OP_BLT =>
                write_back := false;
                if (op = OP_BEQ and regs(rd) = a) or (op = OP_BNE and regs(rd) /= a)
                   or (op = OP_BLT and regs(rd) < a) then
                  pc <= to_integer(imm);
                end if;
              when OP_JMP =>
                write_back := false;
                pc <= to_integer(imm);
              when OP_JAL =>
                result := to_signed(pc + 1, 32);
                pc <= to_integer(imm);
              when OP_JR =>
                write_back := false;
                pc <= to_integer(a);
              when OP_EI =>
                write_back := false;
                ie <= true;
              when OP_DI =>
                write_back := false;
                ie <= false;
              when OP_RETI =>
                write_back := false;
                pc <= epc;
                ie <= true;
              when OP_HALT =>
                write_back := false;
                pc <= pc;
                state <= HALT;
            end case;
            if write_back and rd /= 0 then
              regs(rd) <= result;
            end if;
          when MEMORY =>
            if m_rsp.ready = '1' then
              m_req.valid <= '0';
              if m_req.we = '0' then
                rd := to_integer(unsigned(ir(23 downto 20)));
                if rd /= 0 then
                  regs(rd) <= signed(m_rsp.rdata);
                end if;
              end if;
              state <= FETCH;
            end if;
          when HALT => null;
        end case;
      end if;
    end if;
  end process;
  halted <= state = HALT;
  retired <= count;
end architecture;

-- The system: processor and DMA on the arbiter, the decoder and the slaves.
library ieee;
use ieee.std_logic_1164.all;
use work.soc_pkg.all;

entity soc is
  generic (PROGRAM : rom_t; BAUD_DIV : positive := 4);
  port (
    clk, rst : in std_logic;
    txd      : out std_logic;
    rxd      : in std_logic;
    halted   : out boolean;
    retired  : out natural;
    rx_seen  : out std_logic;
    rx_byte  : out std_logic_vector(7 downto 0);
    memory   : out ram_t);
end entity;

architecture rtl of soc is
  signal m_req : bus_req_array_t(0 to 1);
  signal m_rsp : bus_rsp_array_t(0 to 1);
  signal s_req : bus_req_t;
  signal s_rsp : bus_rsp_t;
  signal sel : std_logic_vector(0 to SLAVES - 1);
  signal rsps : bus_rsp_array_t(0 to SLAVES - 1);
  signal irq_sources : std_logic_vector(2 downto 0);
  signal cpu_irq : std_logic;
begin
  core : entity work.cpu generic map (PROGRAM => PROGRAM, VECTOR => 1)
    port map (clk => clk, rst => rst, irq => cpu_irq, m_req => m_req(0), m_rsp => m_rsp(0),
              halted => halted, retired => retired);

  arbiter : entity work.bus_arbiter generic map (MASTERS => 2)
    port map (clk => clk, rst => rst, m_req => m_req, m_rsp => m_rsp, s_req => s_req, s_rsp => s_rsp);

  decoder : entity work.bus_decoder generic map (REGIONS => MAP_TABLE)
    port map (m_req => s_req, m_rsp => s_rsp, sel => sel, s_rsp => rsps);

  ram_u : entity work.ram port map (clk => clk, sel => sel(SLAVE_RAM), req => s_req, rsp => rsps(SLAVE_RAM),
                             contents => memory);

  uart_u : entity work.uart generic map (BAUD_DIV => BAUD_DIV)
    port map (clk => clk, rst => rst, sel => sel(SLAVE_UART), req => s_req, rsp => rsps(SLAVE_UART),
              txd => txd, rxd => rxd, rx_irq => irq_sources(1), rx_seen => rx_seen, rx_byte => rx_byte);

  timer_u : entity work.timer
    port map (clk => clk, rst => rst, sel => sel(SLAVE_TIMER), req => s_req, rsp => rsps(SLAVE_TIMER),
              irq => irq_sources(0));

  intc_u : entity work.intc generic map (LINES => 3)
    port map (clk => clk, rst => rst, sel => sel(SLAVE_INTC), req => s_req, rsp => rsps(SLAVE_INTC),
              sources => irq_sources, irq => cpu_irq);

  dma_u : entity work.dma
    port map (clk => clk, rst => rst, sel => sel(SLAVE_DMA), req => s_req, rsp => rsps(SLAVE_DMA),
              m_req => m_req(1), m_rsp => m_rsp(1), done => irq_sources(2));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_pkg.all;

entity tb is
  generic (TABLE : positive := 10; TICKS : positive := 3);
end entity;

architecture bench of tb is
  -- Registers: r1-r11 main program, r12-r14 interrupt handler, r15 link.
  constant PROGRAM : rom_t := (
    0  => jmp(21),
    -- interrupt handler at 1
    1  => li(12, 16#3000#),
    2  => lw(13, 0, 12),          -- pending
    3  => sw(13, 2, 12),          -- acknowledge them
    4  => andi(14, 13, 1),
    5  => beq(14, 0, 11),
    6  => li(12, 16#2000#),
    7  => sw(0, 3, 12),           -- clear the timer's status
    8  => lw(14, 16#50#, 0),
    9  => addi(14, 14, 1),
    10 => sw(14, 16#50#, 0),      -- ticks
    11 => andi(14, 13, 4),
    12 => beq(14, 0, 15),
    13 => li(14, 1),
    14 => sw(14, 16#51#, 0),      -- DMA done
    15 => op0(OP_RETI),
    -- putc at 16: r10 the byte, r9 the UART, returns through r15
    16 => lw(11, 0, 9),
    17 => andi(11, 11, 1),
    18 => bne(11, 0, 16),
    19 => sw(10, 0, 9),
    20 => jr(15),
    -- main at 21: sum 1 .. 10
    21 => li(1, 0),
    22 => li(2, 1),
    23 => li(3, 11),
    24 => add(1, 1, 2),
    25 => addi(2, 2, 1),
    26 => bne(2, 3, 24),
    27 => sw(1, 16#10#, 0),
    -- Fibonacci table at 32
    28 => li(4, 0),
    29 => li(5, 1),
    30 => li(6, 32),
    31 => li(7, 32 + TABLE),
    32 => sw(4, 0, 6),
    33 => add(8, 4, 5),
    34 => addi(4, 5, 0),
    35 => addi(5, 8, 0),
    36 => addi(6, 6, 1),
    37 => bne(6, 7, 32),
    -- DMA the table to 64
    38 => li(9, 16#4000#),
    39 => li(10, 32),
    40 => sw(10, 0, 9),
    41 => li(10, 64),
    42 => sw(10, 1, 9),
    43 => li(10, TABLE),
    44 => sw(10, 2, 9),
    45 => li(9, 16#3000#),
    46 => li(10, 5),
    47 => sw(10, 1, 9),           -- enable timer and DMA interrupts
    48 => op0(OP_EI),
    49 => li(9, 16#4000#),
    50 => li(10, 1),
    51 => sw(10, 3, 9),           -- start the DMA
    52 => li(9, 16#2000#),
    53 => li(10, 40),
    54 => sw(10, 0, 9),
    55 => li(10, 3),
    56 => sw(10, 1, 9),           -- timer runs and reloads
    -- send "Hi!" while waiting
    57 => li(9, 16#1000#),
    58 => li(10, character'pos('H')),
    59 => jal(15, 16),
    60 => li(10, character'pos('i')),
    61 => jal(15, 16),
    62 => li(10, character'pos('!')),
    63 => jal(15, 16),
    -- wait for TICKS ticks and the DMA
    64 => li(3, TICKS),
    65 => lw(1, 16#50#, 0),
    66 => blt(1, 3, 65),
    67 => lw(1, 16#51#, 0),
    68 => beq(1, 0, 65),
    69 => op0(OP_DI),
    70 => li(9, 16#2000#),
    71 => sw(0, 1, 9),            -- stop the timer
    -- sum the copy into 17
    72 => li(1, 0),
    73 => li(6, 64),
    74 => li(7, 64 + TABLE),
    75 => lw(2, 0, 6),
    76 => add(1, 1, 2),
    77 => addi(6, 6, 1),
    78 => bne(6, 7, 75),
    79 => sw(1, 16#11#, 0),
    -- read the three bytes back from the receiver into 96
    80 => li(9, 16#1000#),
    81 => li(3, 3),
    82 => lw(1, 2, 9),
    83 => blt(1, 3, 82),
    84 => li(6, 96),
    85 => li(7, 99),
    86 => lw(2, 1, 9),
    87 => sw(2, 0, 6),
    88 => addi(6, 6, 1),
    89 => bne(6, 7, 86),
    -- "OK" and stop
    90 => li(10, character'pos('O')),
    91 => jal(15, 16),
    92 => li(10, character'pos('K')),
    93 => jal(15, 16),
    94 => lw(1, 16#11#, 0),
    95 => shli(1, 1, 4),
    96 => sw(1, 16#12#, 0),
    97 => op0(OP_HALT));

  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal line : std_logic;
  signal halted : boolean;
  signal retired : natural;
  signal rx_seen : std_logic;
  signal rx_byte : std_logic_vector(7 downto 0);
  signal done : boolean := false;
  signal mem : ram_t;

  function fib(n : natural) return natural is
    variable a : natural := 0;
    variable b : natural := 1;
    variable t : natural;
  begin
    for i in 1 to n loop
      t := a + b;
      a := b;
      b := t;
    end loop;
    return a;
  end function;

  function fib_sum(n : natural) return natural is
    variable s : natural := 0;
  begin
    for i in 0 to n - 1 loop
      s := s + fib(i);
    end loop;
    return s;
  end function;

  -- Bytes the receiver saw, as a string in order.
  signal heard : string(1 to 8) := (others => ' ');
  signal heard_count : natural := 0;
begin
  dut : entity work.soc generic map (PROGRAM => PROGRAM, BAUD_DIV => 4)
    port map (clk => clk, rst => rst, txd => line, rxd => line, halted => halted, retired => retired,
              rx_seen => rx_seen, rx_byte => rx_byte, memory => mem);

  clk <= not clk after 5 ns when not done;

  listen : process (clk)
  begin
    if rising_edge(clk) and rx_seen = '1' then
      heard(heard_count + 1) <= character'val(to_integer(unsigned(rx_byte)));
      heard_count <= heard_count + 1;
    end if;
  end process;

  control : process
    variable cycles : natural := 0;
    procedure expect(index : natural; value : integer; what : string) is
    begin
      assert to_integer(signed(mem(index))) = value
        report what & ": mem(" & integer'image(index) & ") = " & integer'image(to_integer(signed(mem(index))))
               & ", expected " & integer'image(value)
        severity error;
    end procedure;
  begin
    wait for 12 ns;
    rst <= '0';
    while not halted loop
      wait until rising_edge(clk);
      cycles := cycles + 1;
      assert cycles < 20000 report "processor did not halt" severity failure;
    end loop;
    -- let the last byte finish on the line
    for i in 1 to 60 loop
      wait until rising_edge(clk);
    end loop;
    report "halted after " & integer'image(retired) & " instructions";
    expect(16#10#, 55, "sum");
    for i in 0 to TABLE - 1 loop
      expect(32 + i, fib(i), "table");
      expect(64 + i, fib(i), "copy");
    end loop;
    expect(16#11#, fib_sum(TABLE), "sum of the copy");
    expect(16#12#, fib_sum(TABLE) * 16, "shifted sum");
    assert to_integer(signed(mem(16#50#))) >= TICKS report "too few ticks" severity error;
    expect(16#51#, 1, "DMA done");
    expect(96, character'pos('H'), "echo");
    expect(97, character'pos('i'), "echo");
    expect(98, character'pos('!'), "echo");
    report "ticks " & integer'image(to_integer(signed(mem(16#50#)))) & ", sum word " & to_hex(mem(16#11#));
    assert heard_count = 5 and heard(1 to 5) = "Hi!OK"
      report "line carried """ & heard(1 to heard_count) & """" severity error;
    report "line carried """ & heard(1 to heard_count) & """";
    done <= true;
    wait;
  end process;
end architecture;
