library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package soc_pkg is
  subtype word_t is std_logic_vector(31 downto 0);
  subtype addr_t is unsigned(15 downto 0);
  subtype reg_idx_t is natural range 0 to 15;

  type bus_req_t is record
    addr  : addr_t;
    wdata : word_t;
    we    : std_logic;
    re    : std_logic;
  end record;
  constant BUS_IDLE : bus_req_t := (addr => (others => '0'), wdata => (others => '0'), we => '0', re => '0');

  type bus_rsp_t is record
    rdata : word_t;
  end record;
  type rsp_array_t is array (natural range <>) of bus_rsp_t;

  -- opcodes
  constant OP_NOP  : std_logic_vector(3 downto 0) := x"0";
  constant OP_LI   : std_logic_vector(3 downto 0) := x"1";
  constant OP_ADD  : std_logic_vector(3 downto 0) := x"2";
  constant OP_SUB  : std_logic_vector(3 downto 0) := x"3";
  constant OP_ADDI : std_logic_vector(3 downto 0) := x"4";
  constant OP_LD   : std_logic_vector(3 downto 0) := x"5";
  constant OP_ST   : std_logic_vector(3 downto 0) := x"6";
  constant OP_BEQ  : std_logic_vector(3 downto 0) := x"7";
  constant OP_BNE  : std_logic_vector(3 downto 0) := x"8";
  constant OP_JMP  : std_logic_vector(3 downto 0) := x"9";
  constant OP_AND  : std_logic_vector(3 downto 0) := x"A";
  constant OP_XOR  : std_logic_vector(3 downto 0) := x"B";
  constant OP_SHL  : std_logic_vector(3 downto 0) := x"C";
  constant OP_RETI : std_logic_vector(3 downto 0) := x"D";
  constant OP_EI   : std_logic_vector(3 downto 0) := x"E";
  constant OP_HALT : std_logic_vector(3 downto 0) := x"F";

  constant ISR_ADDR  : natural := 64;
  constant ROM_WORDS : natural := 128;
  type rom_t is array (0 to ROM_WORDS - 1) of word_t;
  type ram_t is array (natural range <>) of word_t;

  -- address map (upper nibble selects the device)
  constant DEV_RAM   : natural := 0;
  constant DEV_UART  : natural := 1;
  constant DEV_TIMER : natural := 2;
  constant DEV_GPIO  : natural := 3;

  function enc(op : std_logic_vector(3 downto 0); rd, rs, rt : reg_idx_t; imm : integer) return word_t;
  function li(rd : reg_idx_t; imm : integer) return word_t;
  function alu(op : std_logic_vector(3 downto 0); rd, rs, rt : reg_idx_t) return word_t;
  function ld(rd, rs : reg_idx_t; off : integer) return word_t;
  function st(rt, rs : reg_idx_t; off : integer) return word_t;
  function br(op : std_logic_vector(3 downto 0); rs, rt : reg_idx_t; target : natural) return word_t;
  function init_rom return rom_t;
  function to_hex(v : std_logic_vector) return string;
  function device_of(a : addr_t) return natural;
  function to_sl(b : boolean) return std_logic;
end package;

package body soc_pkg is
  function enc(op : std_logic_vector(3 downto 0); rd, rs, rt : reg_idx_t; imm : integer) return word_t is
  begin
    return op & std_logic_vector(to_unsigned(rd, 4)) & std_logic_vector(to_unsigned(rs, 4))
      & std_logic_vector(to_unsigned(rt, 4)) & std_logic_vector(to_signed(imm, 16));
  end function;

  function li(rd : reg_idx_t; imm : integer) return word_t is
  begin
    return enc(OP_LI, rd, 0, 0, imm);
  end function;

  function alu(op : std_logic_vector(3 downto 0); rd, rs, rt : reg_idx_t) return word_t is
  begin
    return enc(op, rd, rs, rt, 0);
  end function;

  function ld(rd, rs : reg_idx_t; off : integer) return word_t is
  begin
    return enc(OP_LD, rd, rs, 0, off);
  end function;

  function st(rt, rs : reg_idx_t; off : integer) return word_t is
  begin
    return enc(OP_ST, 0, rs, rt, off);
  end function;

  function br(op : std_logic_vector(3 downto 0); rs, rt : reg_idx_t; target : natural) return word_t is
  begin
    return enc(op, 0, rs, rt, target);
  end function;

  function init_rom return rom_t is
    variable r : rom_t := (others => enc(OP_NOP, 0, 0, 0, 0));
  begin
    -- sum of 1..10 into RAM[0]
    r(0)  := li(1, 0);
    r(1)  := li(2, 1);
    r(2)  := li(3, 11);
    r(3)  := alu(OP_ADD, 1, 1, 2);
    r(4)  := enc(OP_ADDI, 2, 2, 0, 1);
    r(5)  := br(OP_BNE, 2, 3, 3);
    r(6)  := st(1, 0, 0);
    -- timer: period 50, enable, interrupts on
    r(7)  := li(4, 16#2000#);
    r(8)  := li(5, 50);
    r(9)  := st(5, 4, 0);
    r(10) := li(5, 1);
    r(11) := st(5, 4, 1);
    r(12) := enc(OP_EI, 0, 0, 0, 0);
    -- send 'H', wait for the loopback, store it
    r(13) := li(4, 16#1000#);
    r(14) := li(5, 72);
    r(15) := st(5, 4, 0);
    r(16) := ld(6, 4, 1);
    r(17) := li(7, 2);
    r(18) := alu(OP_AND, 6, 6, 7);
    r(19) := br(OP_BEQ, 6, 0, 16);
    r(20) := ld(6, 4, 2);
    r(21) := st(6, 0, 2);
    -- send 'i'
    r(22) := li(5, 105);
    r(23) := st(5, 4, 0);
    r(24) := ld(6, 4, 1);
    r(25) := alu(OP_AND, 6, 6, 7);
    r(26) := br(OP_BEQ, 6, 0, 24);
    r(27) := ld(6, 4, 2);
    r(28) := st(6, 0, 3);
    -- wait for at least 5 timer ticks, then stop the timer
    r(29) := ld(6, 0, 1);
    r(30) := li(7, 5);
    r(31) := alu(OP_SUB, 6, 6, 7);
    r(32) := enc(OP_SHL, 6, 6, 0, -31);  -- sign bit of (ticks - 5)
    r(33) := br(OP_BNE, 6, 0, 29);
    r(34) := li(4, 16#2000#);
    r(35) := st(0, 4, 1);
    -- GPIO: out = sum xor 0xF0, store GPIO input into RAM[4]
    r(36) := li(4, 16#3000#);
    r(37) := li(5, 16#F0#);
    r(38) := alu(OP_XOR, 5, 1, 5);
    r(39) := st(5, 4, 0);
    r(40) := ld(6, 4, 1);
    r(41) := st(6, 0, 4);
    r(42) := enc(OP_JMP, 0, 0, 0, 44);
    r(43) := li(1, -1);  -- skipped
    r(44) := enc(OP_HALT, 0, 0, 0, 0);
    -- interrupt handler: RAM[1] += 1, acknowledge the timer
    r(ISR_ADDR + 0) := ld(8, 0, 1);
    r(ISR_ADDR + 1) := enc(OP_ADDI, 8, 8, 0, 1);
    r(ISR_ADDR + 2) := st(8, 0, 1);
    r(ISR_ADDR + 3) := li(9, 16#2000#);
    r(ISR_ADDR + 4) := st(0, 9, 2);
    r(ISR_ADDR + 5) := enc(OP_RETI, 0, 0, 0, 0);
    return r;
  end function;

  function to_hex(v : std_logic_vector) return string is
    constant digits : string(1 to 16) := "0123456789ABCDEF";
    constant n      : natural := (v'length + 3) / 4;
    variable padded : unsigned(n * 4 - 1 downto 0) := resize(unsigned(v), n * 4);
    variable s      : string(1 to n);
  begin
    for i in 0 to n - 1 loop
      s(n - i) := digits(to_integer(padded(i * 4 + 3 downto i * 4)) + 1);
    end loop;
    return s;
  end function;

  function device_of(a : addr_t) return natural is
  begin
    return to_integer(a(15 downto 12));
  end function;
  function to_sl(b : boolean) return std_logic is
  begin
    if b then
      return '1';
    end if;
    return '0';
  end function;
end package body;
