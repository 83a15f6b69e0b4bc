-- A tiny accumulator CPU: instruction ROM built by a function, overloaded enumeration
-- literals resolved by context, entity statement part, concurrent procedure calls.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cpu_isa_pkg is
  type opcode_t is (NOP, LDI, ADD, SUB, AND_OP, JMP, JZ, OUT_OP, HALT);
  type cond_t is (ALWAYS, ZERO, NOT_ZERO, HALT);  -- HALT overloads the opcode literal
  subtype reg_t is unsigned(7 downto 0);
  type instr_t is record
    op  : opcode_t;
    arg : reg_t;
  end record;
  type program_t is array (natural range <>) of instr_t;
  function encode (i : instr_t) return std_logic_vector;
  function decode (w : std_logic_vector(11 downto 0)) return instr_t;
  function assemble return program_t;
  procedure trace_instr (signal pc : in natural; signal ir : in instr_t);
end package;

package body cpu_isa_pkg is
  function encode (i : instr_t) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(opcode_t'pos(i.op), 4)) & std_logic_vector(i.arg);
  end function;

  function decode (w : std_logic_vector(11 downto 0)) return instr_t is
    variable code : natural := to_integer(unsigned(w(11 downto 8)));
  begin
    if code > opcode_t'pos(opcode_t'right) then
      return (op => NOP, arg => (others => '0'));
    end if;
    return (op => opcode_t'val(code), arg => unsigned(w(7 downto 0)));
  end function;

  function assemble return program_t is
    constant P : program_t := (
      (LDI, x"05"),
      (SUB, x"01"),
      (OUT_OP, x"00"),
      (JZ, x"05"),
      (JMP, x"01"),
      (HALT, x"00"));
  begin
    return P;
  end function;

  procedure trace_instr (signal pc : in natural; signal ir : in instr_t) is
  begin
    if ir'event then
      report "pc=" & integer'image(pc) & " " & opcode_t'image(ir.op) & " " & to_hstring(ir.arg);
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_isa_pkg.all;

entity tiny_cpu is
  generic (TRACE : boolean := false);
  port (
    clk, rst : in  std_logic;
    port_out : out reg_t;
    halted   : out boolean
  );
begin
  assert not TRACE or true report "tracing enabled" severity note;
end entity;

architecture rtl of tiny_cpu is
  constant ROM : program_t := assemble;
  signal pc : natural range 0 to 255 := 0;
  signal acc : reg_t := (others => '0');
  signal ir : instr_t := (NOP, (others => '0'));
  signal stop : boolean := false;
  signal cond : cond_t := ALWAYS;
  signal raw : std_logic_vector(11 downto 0);
begin
  ir <= ROM(pc) when pc <= ROM'high else (HALT, x"00");
  raw <= encode(ir);
  halted <= stop;
  cond <= HALT when stop else ZERO when acc = 0 else NOT_ZERO;

  g_trace : if TRACE generate
    trace_instr(pc, ir);
  end generate;

  process (clk)
    variable op : opcode_t;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pc <= 0;
        acc <= (others => '0');
        stop <= false;
      elsif not stop then
        op := decode(raw).op;
        pc <= pc + 1;
        case op is
          when NOP => null;
          when LDI => acc <= ir.arg;
          when ADD => acc <= acc + ir.arg;
          when SUB => acc <= acc - ir.arg;
          when AND_OP => acc <= acc and ir.arg;
          when JMP => pc <= to_integer(ir.arg);
          when JZ =>
            if cond = ZERO then
              pc <= to_integer(ir.arg);
            end if;
          when OUT_OP => port_out <= acc;
          when HALT => stop <= true;
        end case;
      end if;
    end if;
  end process;
end architecture;
