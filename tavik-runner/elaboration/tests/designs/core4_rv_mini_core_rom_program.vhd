-- A small RV32I-like integer core: fetch/decode/execute in one cycle, a register file as an array
-- signal, a decoder producing a record, an ALU over numeric_std and a program held in a constant ROM.
-- The bench runs the program (sum of 1..10, a shift loop, a memory round trip) and checks the end state.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package rv_pkg is
  subtype word_t is std_logic_vector(31 downto 0);
  type opcode_t is (OP_LUI, OP_JAL, OP_BRANCH, OP_LOAD, OP_STORE, OP_IMM, OP_REG, OP_SYSTEM, OP_ILLEGAL);
  type alu_op_t is (ALU_ADD, ALU_SUB, ALU_SLL, ALU_SLT, ALU_SLTU, ALU_XOR, ALU_SRL, ALU_SRA, ALU_OR, ALU_AND);
  type branch_t is (BR_EQ, BR_NE, BR_LT, BR_GE, BR_LTU, BR_GEU);

  type decoded_t is record
    op     : opcode_t;
    alu    : alu_op_t;
    br     : branch_t;
    rd     : natural range 0 to 31;
    rs1    : natural range 0 to 31;
    rs2    : natural range 0 to 31;
    imm    : signed(31 downto 0);
    use_imm : boolean;
  end record;

  type regfile_t is array (0 to 31) of word_t;
  type rom_t is array (natural range <>) of word_t;

  function decode(insn : word_t) return decoded_t;
  function alu(op : alu_op_t; a, b : word_t) return word_t;
  function taken(br : branch_t; a, b : word_t) return boolean;

  -- instruction encoders used to build the program ROM
  function enc_i(imm : integer; rs1, f3, rd : natural; opc : std_logic_vector(6 downto 0)) return word_t;
  function enc_r(f7 : std_logic_vector(6 downto 0); rs2, rs1, f3, rd : natural) return word_t;
  function enc_s(imm : integer; rs2, rs1, f3 : natural) return word_t;
  function enc_b(imm : integer; rs2, rs1, f3 : natural) return word_t;
  function enc_u(imm20 : natural; rd : natural) return word_t;
  function enc_j(imm : integer; rd : natural) return word_t;
end package;

package body rv_pkg is
  function u5(n : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n, 5));
  end function;

  function u3(n : natural) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(n, 3));
  end function;

  function enc_i(imm : integer; rs1, f3, rd : natural; opc : std_logic_vector(6 downto 0)) return word_t is
  begin
    return std_logic_vector(to_signed(imm, 12)) & u5(rs1) & u3(f3) & u5(rd) & opc;
  end function;

  function enc_r(f7 : std_logic_vector(6 downto 0); rs2, rs1, f3, rd : natural) return word_t is
  begin
    return f7 & u5(rs2) & u5(rs1) & u3(f3) & u5(rd) & "0110011";
  end function;

  function enc_s(imm : integer; rs2, rs1, f3 : natural) return word_t is
    constant i : std_logic_vector(11 downto 0) := std_logic_vector(to_signed(imm, 12));
  begin
    return i(11 downto 5) & u5(rs2) & u5(rs1) & u3(f3) & i(4 downto 0) & "0100011";
  end function;

  function enc_b(imm : integer; rs2, rs1, f3 : natural) return word_t is
    constant i : std_logic_vector(12 downto 0) := std_logic_vector(to_signed(imm, 13));
  begin
    return i(12) & i(10 downto 5) & u5(rs2) & u5(rs1) & u3(f3) & i(4 downto 1) & i(11) & "1100011";
  end function;

  function enc_u(imm20 : natural; rd : natural) return word_t is
  begin
    return std_logic_vector(to_unsigned(imm20, 20)) & u5(rd) & "0110111";
  end function;

  function enc_j(imm : integer; rd : natural) return word_t is
    constant i : std_logic_vector(20 downto 0) := std_logic_vector(to_signed(imm, 21));
  begin
    return i(20) & i(10 downto 1) & i(11) & i(19 downto 12) & u5(rd) & "1101111";
  end function;

  function decode(insn : word_t) return decoded_t is
    variable d : decoded_t;
    constant f3 : std_logic_vector(2 downto 0) := insn(14 downto 12);
    constant f7 : std_logic_vector(6 downto 0) := insn(31 downto 25);
  begin
    d := (op => OP_ILLEGAL, alu => ALU_ADD, br => BR_EQ,
          rd => to_integer(unsigned(insn(11 downto 7))),
          rs1 => to_integer(unsigned(insn(19 downto 15))),
          rs2 => to_integer(unsigned(insn(24 downto 20))),
          imm => (others => '0'), use_imm => false);
    case insn(6 downto 0) is
      when "0110111" =>
        d.op := OP_LUI;
        d.imm := signed(std_logic_vector'(insn(31 downto 12) & x"000"));
      when "1101111" =>
        d.op := OP_JAL;
        d.imm := resize(signed(insn(31) & insn(19 downto 12) & insn(20) & insn(30 downto 21) & '0'), 32);
      when "1100011" =>
        d.op := OP_BRANCH;
        d.imm := resize(signed(insn(31) & insn(7) & insn(30 downto 25) & insn(11 downto 8) & '0'), 32);
        case f3 is
          when "000" => d.br := BR_EQ;
          when "001" => d.br := BR_NE;
          when "100" => d.br := BR_LT;
          when "101" => d.br := BR_GE;
          when "110" => d.br := BR_LTU;
          when "111" => d.br := BR_GEU;
          when others => d.op := OP_ILLEGAL;
        end case;
      when "0000011" =>
        d.op := OP_LOAD;
        d.imm := resize(signed(insn(31 downto 20)), 32);
      when "0100011" =>
        d.op := OP_STORE;
        d.imm := resize(signed(std_logic_vector'(insn(31 downto 25) & insn(11 downto 7))), 32);
      when "0010011" | "0110011" =>
        if insn(5) = '1' then
          d.op := OP_REG;
        else
          d.op := OP_IMM;
          d.use_imm := true;
          d.imm := resize(signed(insn(31 downto 20)), 32);
        end if;
        case f3 is
          when "000" =>
            if d.op = OP_REG and f7(5) = '1' then d.alu := ALU_SUB; else d.alu := ALU_ADD; end if;
          when "001" => d.alu := ALU_SLL;
          when "010" => d.alu := ALU_SLT;
          when "011" => d.alu := ALU_SLTU;
          when "100" => d.alu := ALU_XOR;
          when "101" =>
            if f7(5) = '1' then d.alu := ALU_SRA; else d.alu := ALU_SRL; end if;
          when "110" => d.alu := ALU_OR;
          when others => d.alu := ALU_AND;
        end case;
      when "1110011" =>
        d.op := OP_SYSTEM;
      when others =>
        null;
    end case;
    return d;
  end function;

  function alu(op : alu_op_t; a, b : word_t) return word_t is
    constant sh : natural := to_integer(unsigned(b(4 downto 0)));
  begin
    case op is
      when ALU_ADD  => return std_logic_vector(unsigned(a) + unsigned(b));
      when ALU_SUB  => return std_logic_vector(unsigned(a) - unsigned(b));
      when ALU_SLL  => return std_logic_vector(shift_left(unsigned(a), sh));
      when ALU_SRL  => return std_logic_vector(shift_right(unsigned(a), sh));
      when ALU_SRA  => return std_logic_vector(shift_right(signed(a), sh));
      when ALU_SLT  =>
        if signed(a) < signed(b) then return x"00000001"; else return x"00000000"; end if;
      when ALU_SLTU =>
        if unsigned(a) < unsigned(b) then return x"00000001"; else return x"00000000"; end if;
      when ALU_XOR  => return a xor b;
      when ALU_OR   => return a or b;
      when ALU_AND  => return a and b;
    end case;
  end function;

  function taken(br : branch_t; a, b : word_t) return boolean is
  begin
    case br is
      when BR_EQ  => return a = b;
      when BR_NE  => return a /= b;
      when BR_LT  => return signed(a) < signed(b);
      when BR_GE  => return signed(a) >= signed(b);
      when BR_LTU => return unsigned(a) < unsigned(b);
      when BR_GEU => return unsigned(a) >= unsigned(b);
    end case;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_pkg.all;

entity rv_core is
  generic (ROM : rom_t; DMEM_WORDS : positive := 16);
  port (clk, rst : in std_logic;
        halted   : out boolean;
        regs_out : out regfile_t;
        retired  : out natural);
end entity;

architecture rtl of rv_core is
  type dmem_t is array (0 to DMEM_WORDS - 1) of word_t;
  signal regs : regfile_t := (others => (others => '0'));
  signal dmem : dmem_t := (others => (others => '0'));
  signal pc : unsigned(31 downto 0) := (others => '0');
  signal stop : boolean := false;
  signal count : natural := 0;
begin
  halted <= stop;
  regs_out <= regs;
  retired <= count;

  step : process (clk)
    variable d : decoded_t;
    variable a, b, res : word_t;
    variable next_pc : unsigned(31 downto 0);
    variable addr : natural;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pc <= (others => '0');
        stop <= false;
        count <= 0;
      elsif not stop then
        d := decode(ROM(to_integer(pc(31 downto 2))));
        a := regs(d.rs1);
        if d.use_imm then b := std_logic_vector(d.imm); else b := regs(d.rs2); end if;
        next_pc := pc + 4;
        res := (others => '0');
        case d.op is
          when OP_LUI => res := std_logic_vector(d.imm);
          when OP_JAL =>
            res := std_logic_vector(pc + 4);
            next_pc := unsigned(signed(pc) + d.imm);
          when OP_BRANCH =>
            if taken(d.br, a, regs(d.rs2)) then
              next_pc := unsigned(signed(pc) + d.imm);
            end if;
          when OP_LOAD =>
            addr := to_integer(unsigned(signed(a) + d.imm)) / 4;
            res := dmem(addr);
          when OP_STORE =>
            addr := to_integer(unsigned(signed(a) + d.imm)) / 4;
            dmem(addr) <= regs(d.rs2);
          when OP_IMM | OP_REG => res := alu(d.alu, a, b);
          when OP_SYSTEM => stop <= true;
          when OP_ILLEGAL =>
            report "illegal instruction at pc " & to_hstring(pc) severity error;
            stop <= true;
        end case;
        if d.rd /= 0 and d.op /= OP_BRANCH and d.op /= OP_STORE and d.op /= OP_SYSTEM then
          regs(d.rd) <= res;
        end if;
        pc <= next_pc;
        count <= count + 1;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.rv_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant OPI : std_logic_vector(6 downto 0) := "0010011";
  constant OPL : std_logic_vector(6 downto 0) := "0000011";
  constant PROGRAM : rom_t := (
    0  => enc_i(0, 0, 0, 1, OPI),             -- x1 = 0 (sum)
    1  => enc_i(10, 0, 0, 2, OPI),            -- x2 = 10 (counter)
    2  => enc_r("0000000", 2, 1, 0, 1),       -- loop: x1 = x1 + x2
    3  => enc_i(-1, 2, 0, 2, OPI),            -- x2 = x2 - 1
    4  => enc_b(-8, 0, 2, 1),                 -- bne x2, x0, loop
    5  => enc_u(16#12345#, 3),                -- x3 = 0x12345000
    6  => enc_i(16#678#, 3, 6, 3, OPI),       -- x3 = x3 or 0x678
    7  => enc_i(1, 0, 0, 4, OPI),             -- x4 = 1
    8  => enc_i(31, 4, 1, 4, OPI),            -- x4 = x4 sll 31
    9  => enc_i(16#404#, 4, 5, 5, OPI),        -- x5 = x4 sra 4
    10 => enc_s(8, 3, 0, 2),                  -- sw x3, 8(x0)
    11 => enc_i(8, 0, 2, 6, OPL),             -- lw x6, 8(x0)
    12 => enc_r("0100000", 1, 0, 0, 7),       -- x7 = 0 - x1
    13 => enc_r("0000000", 0, 7, 2, 8),       -- x8 = slt x7, x0
    14 => enc_r("0000000", 0, 7, 3, 9),       -- x9 = sltu x7, x0
    15 => enc_j(8, 10),                       -- jal x10, +8
    16 => enc_i(99, 0, 0, 11, OPI),           -- skipped
    17 => enc_i(16#0F0#, 3, 7, 12, OPI),      -- x12 = x3 and 0x0F0
    18 => x"00000073",                        -- ecall: halt
    19 to 31 => x"00000013");
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal halted : boolean;
  signal regs : regfile_t;
  signal retired : natural;
begin
  clk <= not clk after 5 ns when not halted else '0';

  dut : entity work.rv_core generic map (ROM => PROGRAM) port map (clk, rst, halted, regs, retired);

  check : process
    procedure expect(r : natural; v : word_t) is
    begin
      assert regs(r) = v
        report "x" & integer'image(r) & " = " & to_hstring(regs(r)) & ", expected " & to_hstring(v)
        severity error;
    end procedure;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    wait until halted for 2 us;
    assert halted report "core did not halt" severity failure;
    expect(1, x"00000037");
    expect(2, x"00000000");
    expect(3, x"12345678");
    expect(4, x"80000000");
    expect(5, x"F8000000");
    expect(6, x"12345678");
    expect(7, x"FFFFFFC9");
    expect(8, x"00000001");
    expect(9, x"00000000");
    expect(10, x"00000040");
    expect(11, x"00000000");
    expect(12, x"00000070");
    report "halted after " & integer'image(retired) & " instructions, sum " &
           integer'image(to_integer(unsigned(regs(1))));
    wait;
  end process;
end architecture;
