-- A small accumulator-free RISC core: eight registers held in an array
-- signal, a numeric_std ALU, decode by case on instruction slices into a
-- record of control signals, and a program ROM built by a function that
-- assembles mnemonics. The program sums 1..10, computes 5! by repeated
-- addition loops and stores results to a data memory; the bench checks them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package isa_pkg is
  subtype word_t is std_logic_vector(15 downto 0);
  type op_t is (OP_ADD, OP_SUB, OP_AND, OP_OR, OP_ADDI, OP_LDI, OP_BNZ, OP_ST, OP_HALT);
  type ctrl_t is record
    alu_sub   : boolean;
    alu_logic : std_logic_vector(1 downto 0);
    use_imm   : boolean;
    reg_write : boolean;
    branch    : boolean;
    store     : boolean;
    halt      : boolean;
  end record;
  constant CTRL_NOP : ctrl_t := (false, "00", false, false, false, false, false);
  type rom_t is array (0 to 31) of word_t;
  function enc(op : op_t; rd, ra, rb : natural; imm : integer) return word_t;
  function assemble return rom_t;
end package;

package body isa_pkg is
  -- [15:12] opcode, [11:9] rd, [8:6] ra, [5:3] rb, [5:0] imm6 (signed)
  function enc(op : op_t; rd, ra, rb : natural; imm : integer) return word_t is
    variable w : word_t := (others => '0');
  begin
    w(15 downto 12) := std_logic_vector(to_unsigned(op_t'pos(op), 4));
    w(11 downto 9) := std_logic_vector(to_unsigned(rd, 3));
    w(8 downto 6) := std_logic_vector(to_unsigned(ra, 3));
    if op = OP_ADDI or op = OP_LDI or op = OP_BNZ or op = OP_ST then
      w(5 downto 0) := std_logic_vector(to_signed(imm, 6));
    else
      w(5 downto 3) := std_logic_vector(to_unsigned(rb, 3));
    end if;
    return w;
  end function;

  function assemble return rom_t is
    variable r : rom_t := (others => enc(OP_HALT, 0, 0, 0, 0));
    variable pc : natural := 0;
    procedure emit(op : op_t; rd, ra, rb : natural; imm : integer) is
    begin
      r(pc) := enc(op, rd, ra, rb, imm);
      pc := pc + 1;
    end procedure;
  begin
    emit(OP_LDI, 1, 0, 0, 10);      -- r1 = 10 (counter)
    emit(OP_LDI, 2, 0, 0, 0);       -- r2 = 0 (sum)
    emit(OP_ADD, 2, 2, 1, 0);       -- loop: r2 += r1
    emit(OP_ADDI, 1, 1, 0, -1);     -- r1 -= 1
    emit(OP_BNZ, 0, 1, 0, -2);      -- if r1 /= 0 goto loop
    emit(OP_ST, 0, 2, 0, 0);        -- mem[0] = r2 (55)
    emit(OP_LDI, 3, 0, 0, 1);       -- r3 = 1 (product)
    emit(OP_LDI, 4, 0, 0, 5);       -- r4 = 5 (factor)
    emit(OP_LDI, 5, 0, 0, 0);       -- outer: r5 = 0 (acc)
    emit(OP_ADDI, 6, 4, 0, 0);      -- r6 = r4 (inner count)
    emit(OP_ADD, 5, 5, 3, 0);       -- inner: r5 += r3
    emit(OP_ADDI, 6, 6, 0, -1);
    emit(OP_BNZ, 0, 6, 0, -2);
    emit(OP_ADDI, 3, 5, 0, 0);      -- r3 = r5
    emit(OP_ADDI, 4, 4, 0, -1);
    emit(OP_BNZ, 0, 4, 0, -7);      -- goto outer
    emit(OP_ST, 0, 3, 0, 1);        -- mem[1] = 120
    emit(OP_LDI, 7, 0, 0, -6);      -- r7 = -6
    emit(OP_SUB, 7, 3, 7, 0);       -- r7 = 120 - (-6) = 126
    emit(OP_AND, 1, 7, 2, 0);       -- r1 = 126 and 55 = 54
    emit(OP_OR, 2, 7, 2, 0);        -- r2 = 126 or 55 = 127
    emit(OP_ST, 0, 1, 0, 2);
    emit(OP_ST, 0, 2, 0, 3);
    emit(OP_HALT, 0, 0, 0, 0);
    return r;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa_pkg.all;

entity risc_core is
  port (clk, rst : in std_logic;
        st_en    : out std_logic;
        st_addr  : out unsigned(5 downto 0);
        st_data  : out word_t;
        halted   : out std_logic);
end entity;

architecture rtl of risc_core is
  constant ROM : rom_t := assemble;
  type regs_t is array (0 to 7) of signed(15 downto 0);
  signal regs : regs_t := (others => (others => '0'));
  signal pc : unsigned(4 downto 0) := (others => '0');
  signal instr : word_t;
  signal ctrl : ctrl_t;
  signal stop : std_logic := '0';

  function decode(w : word_t) return ctrl_t is
    variable c : ctrl_t := CTRL_NOP;
  begin
    case w(15 downto 12) is
      when "0000" => c.reg_write := true;
      when "0001" => c.reg_write := true; c.alu_sub := true;
      when "0010" => c.reg_write := true; c.alu_logic := "01";
      when "0011" => c.reg_write := true; c.alu_logic := "10";
      when "0100" | "0101" => c.reg_write := true; c.use_imm := true;
      when "0110" => c.branch := true;
      when "0111" => c.store := true;
      when others => c.halt := true;
    end case;
    return c;
  end function;
begin
  instr <= ROM(to_integer(pc));
  ctrl <= decode(instr);
  halted <= stop;

  process (clk)
    variable a, b, y : signed(15 downto 0);
    variable imm : signed(15 downto 0);
    variable rd : natural range 0 to 7;
  begin
    if rising_edge(clk) then
      st_en <= '0';
      if rst = '1' then
        pc <= (others => '0');
        stop <= '0';
      elsif stop = '0' then
        rd := to_integer(unsigned(instr(11 downto 9)));
        a := regs(to_integer(unsigned(instr(8 downto 6))));
        b := regs(to_integer(unsigned(instr(5 downto 3))));
        imm := resize(signed(instr(5 downto 0)), 16);
        if instr(15 downto 12) = "0101" then
          a := (others => '0');   -- LDI
        end if;
        if ctrl.use_imm then
          b := imm;
        end if;
        case ctrl.alu_logic is
          when "01" => y := a and b;
          when "10" => y := a or b;
          when others =>
            if ctrl.alu_sub then y := a - b; else y := a + b; end if;
        end case;
        pc <= pc + 1;
        if ctrl.reg_write then
          regs(rd) <= y;
        end if;
        if ctrl.branch and a /= 0 then
          pc <= unsigned(signed(pc) + imm(4 downto 0));
        end if;
        if ctrl.store then
          st_en <= '1';
          st_addr <= unsigned(instr(5 downto 0));
          st_data <= std_logic_vector(a);
        end if;
        if ctrl.halt then
          stop <= '1';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal st_en, halted : std_logic;
  signal st_addr : unsigned(5 downto 0);
  signal st_data : word_t;
  type dmem_t is array (0 to 63) of integer;
  signal dmem : dmem_t := (others => -1);
  signal cycles : natural := 0;
begin
  clk <= not clk after 5 ns when halted /= '1' else '0';
  rst <= '0' after 12 ns;

  core : entity work.risc_core port map (clk, rst, st_en, st_addr, st_data, halted);

  process (clk)
  begin
    if rising_edge(clk) then
      cycles <= cycles + 1;
      if st_en = '1' then
        dmem(to_integer(st_addr)) <= to_integer(signed(st_data));
        report "store mem[" & integer'image(to_integer(st_addr)) & "] = " & integer'image(to_integer(signed(st_data)));
      end if;
    end if;
  end process;

  process
  begin
    wait until halted = '1';
    wait for 1 ns;
    assert dmem(0) = 55 report "sum wrong: " & integer'image(dmem(0)) severity error;
    assert dmem(1) = 120 report "factorial wrong: " & integer'image(dmem(1)) severity error;
    assert dmem(2) = 54 report "and wrong" severity error;
    assert dmem(3) = 127 report "or wrong" severity error;
    report "halted after " & integer'image(cycles) & " cycles";
    wait;
  end process;
end architecture;
