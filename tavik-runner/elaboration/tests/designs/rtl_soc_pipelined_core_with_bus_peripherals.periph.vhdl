library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package soc_util is
  subtype word_t is std_logic_vector(31 downto 0);
  type word_array is array (natural range <>) of word_t;

  function log2ceil(n : positive) return natural;
  function hex(v : std_logic_vector; digits : natural := 8) return string;
  function sext(v : std_logic_vector; width : positive := 32) return std_logic_vector;
  function to_slv(n : integer; width : positive := 32) return std_logic_vector;
  function reverse(v : std_logic_vector) return std_logic_vector;
end package;

package body soc_util is
  function log2ceil(n : positive) return natural is
    variable r : natural := 0;
    variable p : positive := 1;
  begin
    while p < n loop
      p := p * 2;
      r := r + 1;
    end loop;
    return r;
  end function;

  function hex(v : std_logic_vector; digits : natural := 8) return string is
    constant s : string := to_hstring(v);
  begin
    if s'length >= digits then
      return s(s'right - digits + 1 to s'right);
    end if;
    return (1 to digits - s'length => '0') & s;
  end function;

  function sext(v : std_logic_vector; width : positive := 32) return std_logic_vector is
  begin
    return std_logic_vector(resize(signed(v), width));
  end function;

  function to_slv(n : integer; width : positive := 32) return std_logic_vector is
  begin
    return std_logic_vector(to_signed(n, width));
  end function;

  function reverse(v : std_logic_vector) return std_logic_vector is
    variable r : std_logic_vector(v'reverse_range);
  begin
    for i in v'range loop
      r(i) := v(i);
    end loop;
    return r;
  end function;
end package body;
-- Pointer arithmetic of a circular buffer, one instance per depth.
package fifo_ptr_gpkg is
  generic (DEPTH : positive);
  subtype ptr_t is natural range 0 to DEPTH - 1;
  subtype count_t is natural range 0 to DEPTH;
  function next_ptr(p : ptr_t) return ptr_t;
  function is_full(c : count_t) return boolean;
end package;

package body fifo_ptr_gpkg is
  function next_ptr(p : ptr_t) return ptr_t is
  begin
    if p = DEPTH - 1 then
      return 0;
    end if;
    return p + 1;
  end function;

  function is_full(c : count_t) return boolean is
  begin
    return c = DEPTH;
  end function;
end package body;

package fifo16_ptr is new work.fifo_ptr_gpkg generic map (DEPTH => 16);
library ieee;
use ieee.std_logic_1164.all;

entity sync_fifo is
  generic (DEPTH : positive := 8);
  port (
    clk, rst : in std_logic;
    wr_en    : in std_logic;
    din      : in std_logic_vector;
    rd_en    : in std_logic;
    dout     : out std_logic_vector;
    empty    : out std_logic;
    full     : out std_logic;
    level    : out natural
  );
end entity;

architecture rtl of sync_fifo is
  package ptrs is new work.fifo_ptr_gpkg generic map (DEPTH => DEPTH);
  use ptrs.all;
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(din'range);
  signal mem : mem_t;
  signal rp, wp : ptr_t := 0;
  signal cnt : count_t := 0;
begin
  assert din'length = dout'length
    report "fifo: din is " & integer'image(din'length) & " bits, dout " & integer'image(dout'length)
    severity failure;

  process (clk)
    variable c : count_t;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rp <= 0;
        wp <= 0;
        cnt <= 0;
      else
        c := cnt;
        if wr_en = '1' and not is_full(cnt) then
          mem(wp) <= din;
          wp <= next_ptr(wp);
          c := c + 1;
        end if;
        if rd_en = '1' and cnt /= 0 then
          rp <= next_ptr(rp);
          c := c - 1;
        end if;
        cnt <= c;
      end if;
    end if;
  end process;

  dout <= mem(rp);
  empty <= '1' when cnt = 0 else '0';
  full <= '1' when is_full(cnt) else '0';
  level <= cnt;
end architecture;
library ieee;
use ieee.std_logic_1164.all;

entity sync_bits is
  generic (STAGES : positive := 2; RESET_VAL : std_logic := '0');
  port (clk, rst : in std_logic; d : in std_logic_vector; q : out std_logic_vector);
end entity;

architecture rtl of sync_bits is
  type chain_t is array (1 to STAGES) of std_logic_vector(d'range);
  signal chain : chain_t := (others => (others => RESET_VAL));
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        chain <= (others => (others => RESET_VAL));
      else
        chain <= to_x01(d) & chain(1 to STAGES - 1);
      end if;
    end if;
  end process;
  q <= chain(STAGES);
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.soc_util.all;

package cpu_pkg is
  type op_t is (OP_NOP, OP_ADD, OP_SUB, OP_AND, OP_OR, OP_XOR, OP_SLT, OP_SLL, OP_SRL, OP_SRA,
                OP_ADDI, OP_LUI, OP_ORI, OP_LW, OP_SW, OP_SB, OP_LBU, OP_BEQ, OP_BNE, OP_JMP, OP_HALT, OP_ILLEGAL);
  type alu_op_t is (ALU_ADD, ALU_SUB, ALU_AND, ALU_OR, ALU_XOR, ALU_SLT, ALU_SLL, ALU_SRL, ALU_SRA, ALU_PASSB);
  subtype reg_idx_t is unsigned(4 downto 0);

  function decode_op(opc : std_logic_vector(5 downto 0)) return op_t;

  type if_id_t is record
    valid : std_logic;
    pc    : unsigned(31 downto 0);
    instr : word_t;
  end record;

  type id_ex_t is record
    valid    : std_logic;
    op       : op_t;
    alu_op   : alu_op_t;
    pc       : unsigned(31 downto 0);
    rd       : reg_idx_t;
    rs1, rs2 : reg_idx_t;
    a, b     : word_t;
    store    : word_t;
    use_imm  : boolean;
    imm      : word_t;
    wr_reg   : boolean;
  end record;

  type ex_mem_t is record
    valid  : std_logic;
    op     : op_t;
    rd     : reg_idx_t;
    result : word_t;
    store  : word_t;
    wr_reg : boolean;
  end record;

  type mem_wb_t is record
    valid  : std_logic;
    rd     : reg_idx_t;
    result : word_t;
    wr_reg : boolean;
  end record;

  constant IF_ID_NOP  : if_id_t := (valid => '0', pc => (others => '0'), instr => (others => '0'));
  constant ID_EX_NOP  : id_ex_t := (valid => '0', op => OP_NOP, alu_op => ALU_ADD, pc => (others => '0'),
                                    rd | rs1 | rs2 => (others => '0'), a | b | store | imm => (others => '0'),
                                    use_imm => false, wr_reg => false);
  constant EX_MEM_NOP : ex_mem_t := (valid => '0', op => OP_NOP, rd => (others => '0'),
                                     result | store => (others => '0'), wr_reg => false);
  constant MEM_WB_NOP : mem_wb_t := (valid => '0', rd => (others => '0'), result => (others => '0'), wr_reg => false);

  type cpu_state_t is (ST_RESET, ST_RUN, ST_MEM_WAIT, ST_HALTED);
end package;

package body cpu_pkg is
  function decode_op(opc : std_logic_vector(5 downto 0)) return op_t is
  begin
    case to_integer(unsigned(opc)) is
      when 0 => return OP_NOP;
      when 1 => return OP_ADD;
      when 2 => return OP_SUB;
      when 3 => return OP_AND;
      when 4 => return OP_OR;
      when 5 => return OP_XOR;
      when 6 => return OP_SLT;
      when 7 => return OP_SLL;
      when 8 => return OP_SRL;
      when 9 => return OP_SRA;
      when 16 => return OP_ADDI;
      when 17 => return OP_LUI;
      when 18 => return OP_ORI;
      when 20 => return OP_LW;
      when 21 => return OP_SW;
      when 22 => return OP_SB;
      when 23 => return OP_LBU;
      when 24 => return OP_BEQ;
      when 25 => return OP_BNE;
      when 26 => return OP_JMP;
      when 63 => return OP_HALT;
      when others => return OP_ILLEGAL;
    end case;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_req_t is record
    req   : std_logic;
    we    : std_logic;
    addr  : std_logic_vector;
    wdata : std_logic_vector;
    be    : std_logic_vector;
  end record;
  subtype bus_req32_t is bus_req_t(addr(31 downto 0), wdata(31 downto 0), be(3 downto 0));

  type bus_rsp_t is record
    ack   : std_logic;
    rdata : std_logic_vector;
  end record;
  subtype bus_rsp32_t is bus_rsp_t(rdata(31 downto 0));

  type req_array is array (natural range <>) of bus_req32_t;
  type rsp_array is array (natural range <>) of bus_rsp32_t;

  type region_t is record
    base : unsigned(31 downto 0);
    mask : unsigned(31 downto 0);
  end record;
  type region_array is array (natural range <>) of region_t;

  constant REQ_IDLE : bus_req32_t := (req => '0', we => '0', addr => (others => '0'),
                                      wdata => (others => '0'), be => (others => '0'));
  constant RSP_IDLE : bus_rsp32_t := (ack => '0', rdata => (others => '0'));

  function in_region(addr : std_logic_vector; r : region_t) return boolean;
end package;

package body bus_pkg is
  function in_region(addr : std_logic_vector; r : region_t) return boolean is
  begin
    return (unsigned(addr) and r.mask) = r.base;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity alu is
  port (op : in alu_op_t; a, b : in std_logic_vector(31 downto 0); y : out std_logic_vector(31 downto 0); zero : out std_logic);
end entity;

architecture rtl of alu is
  signal r : std_logic_vector(31 downto 0);
begin
  process (all)
    variable sh : natural range 0 to 31;
  begin
    sh := to_integer(unsigned(b(4 downto 0)));
    case op is
      when ALU_ADD   => r <= std_logic_vector(unsigned(a) + unsigned(b));
      when ALU_SUB   => r <= std_logic_vector(signed(a) - signed(b));
      when ALU_AND   => r <= a and b;
      when ALU_OR    => r <= a or b;
      when ALU_XOR   => r <= a xor b;
      when ALU_SLT   => r <= (0 => '1', others => '0') when signed(a) < signed(b) else (others => '0');
      when ALU_SLL   => r <= std_logic_vector(shift_left(unsigned(a), sh));
      when ALU_SRL   => r <= std_logic_vector(shift_right(unsigned(a), sh));
      when ALU_SRA   => r <= std_logic_vector(shift_right(signed(a), sh));
      when ALU_PASSB => r <= b;
    end case;
  end process;
  y <= r;
  zero <= '1' when r ?= x"00000000" else '0';
end architecture;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity uart is
  generic (CLK_PER_BIT : positive := 8; FIFO_DEPTH : positive := 4);
  port (
    clk, rst  : in std_logic;
    req       : in bus_req32_t;
    rsp       : out bus_rsp32_t;
    tx        : out std_logic;
    rx        : in std_logic;
    rx_byte   : out std_logic_vector(7 downto 0);
    rx_strobe : out std_logic
  );
end entity;

architecture rtl of uart is
  type tx_state_t is (TX_IDLE, TX_START, TX_DATA, TX_STOP);
  type rx_state_t is (RX_IDLE, RX_START, RX_DATA, RX_STOP);
  signal tx_state : tx_state_t := TX_IDLE;
  signal rx_state : rx_state_t := RX_IDLE;
  signal tx_baud, rx_baud : natural range 0 to CLK_PER_BIT - 1 := 0;
  signal tx_bit, rx_bit : natural range 0 to 7 := 0;
  signal tx_shift, rx_shift : std_logic_vector(7 downto 0) := (others => '0');
  signal txf_wr, txf_rd, txf_empty, txf_full : std_logic;
  signal txf_dout : std_logic_vector(7 downto 0);
  signal rxf_wr, rxf_rd, rxf_empty, rxf_full : std_logic;
  signal rxf_din, rxf_dout : std_logic_vector(7 downto 0);
  signal rx_s : std_logic_vector(0 downto 0);
  signal ack : std_logic := '0';
  signal rdata : std_logic_vector(31 downto 0) := (others => '0');
  signal txf_level, rxf_level : natural;
  signal tx_busy : std_logic;
  alias reg_sel : std_logic_vector(1 downto 0) is req.addr(3 downto 2);
begin
  u_txf : entity work.sync_fifo
    generic map (DEPTH => FIFO_DEPTH)
    port map (clk => clk, rst => rst, wr_en => txf_wr, din => req.wdata(7 downto 0), rd_en => txf_rd,
              dout => txf_dout, empty => txf_empty, full => txf_full, level => txf_level);

  u_rxf : entity work.sync_fifo
    generic map (DEPTH => FIFO_DEPTH)
    port map (clk => clk, rst => rst, wr_en => rxf_wr, din => rxf_din, rd_en => rxf_rd,
              dout => rxf_dout, empty => rxf_empty, full => rxf_full, level => rxf_level);

  u_rx_sync : entity work.sync_bits
    generic map (STAGES => 2, RESET_VAL => '1')
    port map (clk => clk, rst => rst, d(0) => rx, q => rx_s);

  txf_wr <= req.req and req.we and not ack when reg_sel = "00" else '0';
  rxf_rd <= req.req and not req.we and not ack and not rxf_empty when reg_sel = "10" else '0';

  regs : process (clk)
  begin
    if rising_edge(clk) then
      ack <= '0';
      if req.req = '1' and ack = '0' then
        ack <= '1';
        case? reg_sel is
          when "01" =>
            rdata <= (0 => txf_full, 1 => not txf_empty or tx_busy, 2 => not rxf_empty, others => '0');
          when "1-" => rdata <= x"000000" & rxf_dout;
          when others => rdata <= (others => '0');
        end case?;
      end if;
    end if;
  end process;
  rsp <= (ack => ack, rdata => rdata);
  tx_busy <= '0' when tx_state = TX_IDLE else '1';

  transmit : process (clk)
  begin
    if rising_edge(clk) then
      txf_rd <= '0';
      if rst = '1' then
        tx_state <= TX_IDLE;
        tx <= '1';
      else
        case tx_state is
          when TX_IDLE =>
            tx <= '1';
            if txf_empty = '0' and txf_rd = '0' then
              tx_shift <= txf_dout;
              txf_rd <= '1';
              tx_state <= TX_START;
              tx_baud <= 0;
            end if;
          when TX_START =>
            tx <= '0';
            if tx_baud = CLK_PER_BIT - 1 then
              tx_baud <= 0;
              tx_bit <= 0;
              tx_state <= TX_DATA;
            else
              tx_baud <= tx_baud + 1;
            end if;
          when TX_DATA =>
            tx <= tx_shift(tx_bit);
            if tx_baud = CLK_PER_BIT - 1 then
              tx_baud <= 0;
              if tx_bit = 7 then
                tx_state <= TX_STOP;
              else
                tx_bit <= tx_bit + 1;
              end if;
            else
              tx_baud <= tx_baud + 1;
            end if;
          when TX_STOP =>
            tx <= '1';
            if tx_baud = CLK_PER_BIT - 1 then
              tx_baud <= 0;
              tx_state <= TX_IDLE;
            else
              tx_baud <= tx_baud + 1;
            end if;
        end case;
      end if;
    end if;
  end process;

  receive : process (clk)
  begin
    if rising_edge(clk) then
      rxf_wr <= '0';
      rx_strobe <= '0';
      if rst = '1' then
        rx_state <= RX_IDLE;
      else
        case rx_state is
          when RX_IDLE =>
            if rx_s(0) = '0' then
              rx_state <= RX_START;
              rx_baud <= 0;
            end if;
          when RX_START =>
            if rx_baud = CLK_PER_BIT / 2 - 1 then
              rx_baud <= 0;
              rx_bit <= 0;
              rx_state <= RX_DATA when rx_s(0) = '0' else RX_IDLE;
            else
              rx_baud <= rx_baud + 1;
            end if;
          when RX_DATA =>
            if rx_baud = CLK_PER_BIT - 1 then
              rx_baud <= 0;
              rx_shift <= rx_s(0) & rx_shift(7 downto 1);
              if rx_bit = 7 then
                rx_state <= RX_STOP;
              else
                rx_bit <= rx_bit + 1;
              end if;
            else
              rx_baud <= rx_baud + 1;
            end if;
          when RX_STOP =>
            if rx_baud = CLK_PER_BIT - 1 then
              rx_baud <= 0;
              rx_state <= RX_IDLE;
              if rx_s(0) = '1' then
                rxf_wr <= '1';
                rxf_din <= rx_shift;
                rx_byte <= rx_shift;
                rx_strobe <= '1';
              end if;
            else
              rx_baud <= rx_baud + 1;
            end if;
        end case;
      end if;
    end if;
  end process;
end architecture;
