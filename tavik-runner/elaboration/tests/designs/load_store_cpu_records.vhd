-- A small load/store CPU in numeric_std style: instruction fields as
-- aliases, a decoder returning a record, a register file with two read
-- ports and a write port, a data RAM, branches, and a program ROM given as
-- a constant array built with assembler functions. The test bench runs a
-- program that sums an array and computes a factorial, then checks memory.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package isa_pkg is
  subtype word_t is std_logic_vector(15 downto 0);
  type opcode_t is (OP_LI, OP_ADD, OP_SUB, OP_MUL, OP_LD, OP_ST, OP_BNZ, OP_ADDI, OP_HALT);
  type decoded_t is record
    op : opcode_t;
    rd, ra, rb : natural range 0 to 7;
    imm : signed(6 downto 0);
  end record;
  type program_t is array (natural range <>) of word_t;

  function enc(op : opcode_t; rd, ra, rb : natural := 0; imm : integer := 0) return word_t;
  function decode(w : word_t) return decoded_t;
end package;

package body isa_pkg is
  function enc(op : opcode_t; rd, ra, rb : natural := 0; imm : integer := 0) return word_t is
    variable w : word_t := (others => '0');
  begin
    w(15 downto 12) := std_logic_vector(to_unsigned(opcode_t'pos(op), 4));
    w(11 downto 9) := std_logic_vector(to_unsigned(rd, 3));
    case op is
      when OP_LI | OP_ADDI | OP_BNZ =>
        if op = OP_ADDI then
          w(8 downto 6) := std_logic_vector(to_unsigned(ra, 3));
          w(5 downto 0) := std_logic_vector(to_signed(imm, 6));
        else
          w(8 downto 0) := std_logic_vector(to_signed(imm, 9));
        end if;
      when others =>
        w(8 downto 6) := std_logic_vector(to_unsigned(ra, 3));
        w(5 downto 3) := std_logic_vector(to_unsigned(rb, 3));
    end case;
    return w;
  end function;

  function decode(w : word_t) return decoded_t is
    alias opc : std_logic_vector(3 downto 0) is w(15 downto 12);
    alias f_rd : std_logic_vector(2 downto 0) is w(11 downto 9);
    alias f_ra : std_logic_vector(2 downto 0) is w(8 downto 6);
    alias f_rb : std_logic_vector(2 downto 0) is w(5 downto 3);
    variable d : decoded_t;
  begin
    if to_integer(unsigned(opc)) > opcode_t'pos(opcode_t'high) then
      d.op := OP_HALT;
    else
      d.op := opcode_t'val(to_integer(unsigned(opc)));
    end if;
    d.rd := to_integer(unsigned(f_rd));
    d.ra := to_integer(unsigned(f_ra));
    d.rb := to_integer(unsigned(f_rb));
    case d.op is
      when OP_ADDI => d.imm := resize(signed(w(5 downto 0)), 7);
      when others => d.imm := resize(signed(w(8 downto 0)), 7);
    end case;
    return d;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa_pkg.all;

entity cpu is
  generic (PROGRAM : program_t);
  port (clk, rst : in std_logic;
        halted : out boolean;
        dbg_addr : in natural range 0 to 15;
        dbg_data : out signed(15 downto 0));
end entity;

architecture rtl of cpu is
  type regs_t is array (0 to 7) of signed(15 downto 0);
  type ram_t is array (0 to 15) of signed(15 downto 0);
  signal regs : regs_t := (others => (others => '0'));
  signal ram : ram_t := (0 => to_signed(3, 16), 1 => to_signed(9, 16), 2 => to_signed(-4, 16),
                         3 => to_signed(20, 16), others => (others => '0'));
  signal pc : natural range 0 to PROGRAM'length - 1 := 0;
  signal stop : boolean := false;
  signal d : decoded_t;
  signal a, b : signed(15 downto 0);
begin
  d <= decode(PROGRAM(pc));
  a <= regs(d.ra);
  b <= regs(d.rb);
  halted <= stop;
  dbg_data <= ram(dbg_addr);

  process (clk)
    variable result : signed(31 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pc <= 0;
        stop <= false;
      elsif not stop then
        if d.op /= OP_HALT then
          pc <= pc + 1;
        end if;
        case d.op is
          when OP_LI => regs(d.rd) <= resize(d.imm, 16);
          when OP_ADD => regs(d.rd) <= a + b;
          when OP_SUB => regs(d.rd) <= a - b;
          when OP_MUL =>
            result := a * b;
            regs(d.rd) <= result(15 downto 0);
          when OP_ADDI => regs(d.rd) <= a + d.imm;
          when OP_LD => regs(d.rd) <= ram(to_integer(unsigned(a(3 downto 0))));
          when OP_ST => ram(to_integer(unsigned(a(3 downto 0)))) <= regs(d.rd);
          when OP_BNZ =>
            if regs(d.rd) /= 0 then
              pc <= pc + to_integer(d.imm);
            end if;
          when OP_HALT => stop <= true;
        end case;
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

architecture sim of tb is
  -- r1: pointer, r2: count, r3: sum, r4: loaded, r5: factorial, r6: n
  constant PROG : program_t := (
    enc(OP_LI, 1, imm => 0),
    enc(OP_LI, 2, imm => 4),
    enc(OP_LI, 3, imm => 0),
    enc(OP_LD, 4, 1),                 -- loop: r4 := ram(r1)
    enc(OP_ADD, 3, 3, 4),             -- r3 := r3 + r4
    enc(OP_ADDI, 1, 1, imm => 1),
    enc(OP_ADDI, 2, 2, imm => -1),
    enc(OP_BNZ, 2, imm => -4),        -- back to loop
    enc(OP_LI, 7, imm => 8),
    enc(OP_ST, 3, 7),                 -- ram(8) := sum
    enc(OP_LI, 5, imm => 1),
    enc(OP_LI, 6, imm => 6),
    enc(OP_MUL, 5, 5, 6),             -- fact: r5 := r5 * r6
    enc(OP_ADDI, 6, 6, imm => -1),
    enc(OP_BNZ, 6, imm => -2),
    enc(OP_ADDI, 7, 7, imm => 1),
    enc(OP_ST, 5, 7),                 -- ram(9) := 720
    enc(OP_HALT));
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal halted : boolean;
  signal dbg_addr : natural range 0 to 15 := 0;
  signal dbg_data : signed(15 downto 0);
begin
  clk <= not clk after 5 ns when not halted;
  rst <= '0' after 12 ns;
  u : entity work.cpu generic map (PROGRAM => PROG) port map (clk, rst, halted, dbg_addr, dbg_data);

  process
  begin
    wait until halted;
    report "halted at " & time'image(now);
    for i in 8 to 9 loop
      dbg_addr <= i;
      wait for 1 ns;
      report "ram(" & integer'image(i) & ") = " & integer'image(to_integer(dbg_data));
    end loop;
    dbg_addr <= 8;
    wait for 1 ns;
    assert dbg_data = 28 report "sum" severity error;
    dbg_addr <= 9;
    wait for 1 ns;
    assert dbg_data = 720 report "factorial" severity error;
    report "decode of word 0: " & opcode_t'image(decode(PROG(0)).op) & " " & to_hstring(PROG(7));
    wait;
  end process;
end architecture;
