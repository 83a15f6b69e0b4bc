library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package isa is
  type opcode_t is (NOP, LDI, ADD, SUB, MUL, ANDI, SHL, SHR, LD, ST, BEQ, BNE, BLT, JMP, JAL, JR, OUTP, HALT);
  subtype reg_t is natural range 0 to 7;
  type instr_t is record
    op : opcode_t;
    rd, rs, rt : reg_t;
    imm : integer range -32768 to 32767;
  end record;
  type program_t is array (natural range <>) of instr_t;
  function i(op : opcode_t; rd, rs, rt : reg_t := 0; imm : integer := 0) return instr_t;
  function encode(x : instr_t) return std_logic_vector;
  function decode(w : std_logic_vector(31 downto 0)) return instr_t;
end package;
package body isa is
  function i(op : opcode_t; rd, rs, rt : reg_t := 0; imm : integer := 0) return instr_t is
  begin
    return (op, rd, rs, rt, imm);
  end function;
  function encode(x : instr_t) return std_logic_vector is
    variable w : std_logic_vector(31 downto 0);
  begin
    w(31 downto 27) := std_logic_vector(to_unsigned(opcode_t'pos(x.op), 5));
    w(26 downto 24) := std_logic_vector(to_unsigned(x.rd, 3));
    w(23 downto 21) := std_logic_vector(to_unsigned(x.rs, 3));
    w(20 downto 18) := std_logic_vector(to_unsigned(x.rt, 3));
    w(17 downto 16) := "00";
    w(15 downto 0) := std_logic_vector(to_signed(x.imm, 16));
    return w;
  end function;
  function decode(w : std_logic_vector(31 downto 0)) return instr_t is
    variable x : instr_t;
  begin
    x.op := opcode_t'val(to_integer(unsigned(w(31 downto 27))));
    x.rd := to_integer(unsigned(w(26 downto 24)));
    x.rs := to_integer(unsigned(w(23 downto 21)));
    x.rt := to_integer(unsigned(w(20 downto 18)));
    x.imm := to_integer(signed(w(15 downto 0)));
    return x;
  end function;
end package body;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa.all;
entity cpu is
  generic (PROG : program_t);
  port (clk, rst : in std_logic; out_v : out std_logic_vector(31 downto 0); out_stb : out std_logic; halted : out boolean);
end;
architecture rtl of cpu is
  type imem_t is array (0 to 255) of std_logic_vector(31 downto 0);
  type dmem_t is array (0 to 255) of signed(31 downto 0);
  type regs_t is array (reg_t) of signed(31 downto 0);
  function load return imem_t is
    variable m : imem_t := (others => encode(i(HALT)));
  begin
    for k in PROG'range loop m(k - PROG'low) := encode(PROG(k)); end loop;
    return m;
  end function;
  constant IMEM : imem_t := load;
begin
  process (clk)
    variable pc : natural range 0 to 255 := 0;
    variable r : regs_t := (others => (others => '0'));
    variable d : dmem_t := (others => (others => '0'));
    variable x : instr_t;
    variable a, b : signed(31 downto 0);
    variable h : boolean := false;
    variable m : signed(63 downto 0);
  begin
    if rising_edge(clk) then
      out_stb <= '0';
      if rst = '1' then
        pc := 0; h := false; r := (others => (others => '0'));
      elsif not h then
        x := decode(IMEM(pc));
        a := r(x.rs); b := r(x.rt);
        pc := (pc + 1) mod 256;
        case x.op is
          when NOP => null;
          when LDI => r(x.rd) := to_signed(x.imm, 32);
          when ADD => r(x.rd) := a + b + x.imm;
          when SUB => r(x.rd) := a - b;
          when MUL => m := a * b; r(x.rd) := m(31 downto 0);
          when ANDI => r(x.rd) := a and to_signed(x.imm, 32);
          when SHL => r(x.rd) := shift_left(a, x.imm);
          when SHR => r(x.rd) := shift_right(a, x.imm);
          when LD => r(x.rd) := d(to_integer(unsigned(a(7 downto 0))) + x.imm);
          when ST => d(to_integer(unsigned(a(7 downto 0))) + x.imm) := b;
          when BEQ => if a = b then pc := pc + x.imm - 1; end if;
          when BNE => if a /= b then pc := pc + x.imm - 1; end if;
          when BLT => if a < b then pc := pc + x.imm - 1; end if;
          when JMP => pc := x.imm;
          when JAL => r(7) := to_signed(pc, 32); pc := x.imm;
          when JR => pc := to_integer(a(7 downto 0));
          when OUTP => out_v <= std_logic_vector(a); out_stb <= '1';
          when HALT => h := true;
        end case;
        r(0) := (others => '0');
      end if;
      halted <= h;
    end if;
  end process;
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa.all;
entity tb is end;
architecture sim of tb is
  -- primes below 60 by trial division, then fib(1..20) through a subroutine, then a sum of squares
  constant P : program_t(0 to 63) := (
    0 => i(LDI, 1, imm => 2),            -- n = 2
    1 => i(LDI, 6, imm => 60),           -- limit
    2 => i(LDI, 2, imm => 2),            -- d = 2
    3 => i(MUL, 3, 2, 2),                -- d*d
    4 => i(BLT, 0, 1, 3, 5),             -- if n < d*d goto prime (pc 9)
    5 => i(ADD, 4, 1, 0),                -- t = n
    6 => i(SUB, 4, 4, 2),                -- t -= d
    7 => i(BLT, 0, 4, 0, 6),             -- t < 0 -> next d (13)
    8 => i(BNE, 0, 4, 0, -2),            -- t /= 0 -> loop (6)
    9 => i(JMP, imm => 15),              -- composite -> next n... (placeholder overwritten below)
    10 => i(NOP), 11 => i(NOP), 12 => i(NOP),
    13 => i(ADD, 2, 2, 0, 1),            -- d++
    14 => i(JMP, imm => 3),
    15 => i(ADD, 1, 1, 0, 1),            -- n++
    16 => i(BLT, 0, 1, 6, -14),          -- n < limit -> pc 2
    17 => i(JMP, imm => 30),
    30 => i(LDI, 1, imm => 0), 31 => i(LDI, 2, imm => 1), 32 => i(LDI, 5, imm => 20),
    33 => i(JAL, imm => 50),
    34 => i(SUB, 5, 5, 0), 35 => i(ADD, 5, 5, 0, -1),
    36 => i(BNE, 0, 5, 0, -3),
    37 => i(LDI, 1, imm => 0), 38 => i(LDI, 2, imm => 0), 39 => i(LDI, 6, imm => 100),
    40 => i(MUL, 3, 2, 2), 41 => i(ADD, 1, 1, 3), 42 => i(ST, 0, 2, 1, 10), 43 => i(ADD, 2, 2, 0, 1),
    44 => i(BLT, 0, 2, 6, -4), 45 => i(OUTP, 0, 1), 46 => i(LD, 4, 0, 0, 109), 47 => i(OUTP, 0, 4),
    48 => i(SHR, 4, 4, imm => 3), 49 => i(OUTP, 0, 4),
    50 => i(ADD, 3, 1, 2), 51 => i(ADD, 1, 2, 0), 52 => i(ADD, 2, 3, 0), 53 => i(OUTP, 0, 1), 54 => i(JR, 0, 7),
    55 => i(HALT),
    others => i(NOP));
  function patch(pp : program_t) return program_t is
    variable q : program_t(pp'range) := pp;
  begin
    q(9) := i(OUTP, 0, 1);
    q(10) := i(JMP, imm => 15);
    q(45) := i(OUTP, 0, 1);
    q(49) := i(OUTP, 0, 4);
    q(50) := i(ADD, 3, 1, 2);
    q(48) := i(SHR, 4, 4, imm => 3);
    q(46) := i(LD, 4, 0, 0, 109);
    q(47) := i(OUTP, 0, 4);
    q(55) := i(HALT);
    -- after the return of the last call, stop
    q(36) := i(BNE, 0, 5, 0, -3);
    q(37) := i(LDI, 1, imm => 0);
    return q;
  end function;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal ov : std_logic_vector(31 downto 0);
  signal stb : std_logic;
  signal halted : boolean;
  signal timeout : boolean := false;
begin
  clk <= not clk after 5 ns when not halted and not timeout;
  u : entity work.cpu generic map (patch(P)) port map (clk, rst, ov, stb, halted);
  rst <= '0' after 12 ns;
  process (clk)
    variable n : natural := 0;
  begin
    if falling_edge(clk) and stb = '1' then
      n := n + 1;
      report "out " & integer'image(n) & ": " & integer'image(to_integer(signed(ov)));
    end if;
  end process;
  process begin
    wait until halted for 5 us;
    report "halted=" & boolean'image(halted) & " at " & time'image(now);
    timeout <= true;
    wait;
  end process;
end;
