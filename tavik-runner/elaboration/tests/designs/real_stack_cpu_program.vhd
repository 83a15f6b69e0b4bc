-- A small stack machine: a program ROM assembled at elaboration from an array of instruction
-- records, a data stack and a return stack in registers, an ALU function returning a result record
-- with flags, a two-state fetch/execute controller, and a test bench that runs a GCD and a prime
-- sieve program and compares their outputs with a software model, with a cycle budget as timeout.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package isa_pkg is
  type opcode_t is (op_push, op_dup, op_drop, op_swap, op_over, op_add, op_sub, op_mul, op_mod, op_lt,
                    op_eq, op_jmp, op_jz, op_call, op_ret, op_out, op_halt, op_load, op_store);
  subtype word_t is signed(15 downto 0);
  type instr_t is record
    op : opcode_t;
    arg : integer range -32768 to 32767;
  end record;
  type program_t is array (natural range <>) of instr_t;

  type alu_result_t is record
    value : word_t;
    zero, negative, overflow : boolean;
  end record;

  function alu(op : opcode_t; a, b : word_t) return alu_result_t;
  function encode(i : instr_t) return std_logic_vector;
  function decode(v : std_logic_vector(20 downto 0)) return instr_t;

  -- gcd(a, b) of the two pushed values, then the primes below 40 from a sieve in data memory.
  constant PROGRAM : program_t := (
    (op_push, 1071), (op_push, 462),
    -- 2: loop: if b = 0 then done
    (op_dup, 0), (op_jz, 9),
    (op_swap, 0), (op_over, 0), (op_mod, 0), (op_jmp, 2), (op_halt, 0),
    -- 9: drop b, output a
    (op_drop, 0), (op_out, 0),
    -- 11: sieve: for n in 2 to 39: if mem(n) = 0 then output n; mark multiples
    (op_push, 2),
    -- 12: loop head
    (op_dup, 0), (op_push, 40), (op_lt, 0), (op_jz, 35),
    (op_dup, 0), (op_load, 0), (op_jz, 21),
    (op_push, 1), (op_jmp, 31),
    -- 21: prime: output and mark
    (op_dup, 0), (op_out, 0), (op_dup, 0), (op_dup, 0), (op_add, 0), (op_call, 37),
    (op_push, 1), (op_jmp, 31), (op_halt, 0), (op_halt, 0),
    -- 31: next n
    (op_drop, 0), (op_push, 1), (op_add, 0), (op_jmp, 12),
    -- 35: done
    (op_halt, 0), (op_halt, 0),
    -- 37: mark(n, m): stack n m; while m < 40: mem(m) := 1; m := m + n
    (op_dup, 0), (op_push, 40), (op_lt, 0), (op_jz, 49),
    (op_dup, 0), (op_push, 1), (op_swap, 0), (op_store, 0),
    (op_over, 0), (op_add, 0), (op_jmp, 37), (op_halt, 0),
    -- 49: drop m, return with n
    (op_drop, 0), (op_ret, 0));
end package;

package body isa_pkg is
  function alu(op : opcode_t; a, b : word_t) return alu_result_t is
    variable wide : signed(31 downto 0);
    variable r : alu_result_t;
  begin
    r.overflow := false;
    case op is
      when op_add =>
        wide := resize(a, 32) + resize(b, 32);
      when op_sub =>
        wide := resize(a, 32) - resize(b, 32);
      when op_mul =>
        wide := a * b;
      when op_mod =>
        if b = 0 then
          wide := (others => '0');
          r.overflow := true;
        else
          wide := resize(a mod b, 32);
        end if;
      when op_lt =>
        wide := to_signed(1, 32) when a < b else to_signed(0, 32);
      when op_eq =>
        wide := to_signed(1, 32) when a = b else to_signed(0, 32);
      when others =>
        wide := resize(b, 32);
    end case;
    r.value := wide(15 downto 0);
    r.overflow := r.overflow or wide /= resize(wide(15 downto 0), 32);
    r.zero := r.value = 0;
    r.negative := r.value < 0;
    return r;
  end function;

  function encode(i : instr_t) return std_logic_vector is
  begin
    return std_logic_vector(to_unsigned(opcode_t'pos(i.op), 5)) & std_logic_vector(to_signed(i.arg, 16));
  end function;

  function decode(v : std_logic_vector(20 downto 0)) return instr_t is
  begin
    return (opcode_t'val(to_integer(unsigned(v(20 downto 16)))), to_integer(signed(v(15 downto 0))));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.isa_pkg.all;

entity stack_cpu is
  generic (PROG : program_t; DEPTH : positive := 8);
  port (
    clk, rst : in std_logic;
    out_valid : out std_logic;
    out_data : out word_t;
    halted : out std_logic;
    fault : out std_logic);
end entity;

architecture rtl of stack_cpu is
  type rom_t is array (PROG'range) of std_logic_vector(20 downto 0);
  function assemble(p : program_t) return rom_t is
    variable r : rom_t;
  begin
    for i in p'range loop
      r(i) := encode(p(i));
    end loop;
    return r;
  end function;
  constant ROM : rom_t := assemble(PROG);

  type stack_t is array (0 to DEPTH - 1) of word_t;
  type mem_t is array (0 to 63) of word_t;
  signal dstack : stack_t;
  signal rstack : stack_t;
  signal sp, rp : natural range 0 to DEPTH := 0;
  signal pc : natural range 0 to PROG'length := 0;
  signal mem : mem_t := (others => (others => '0'));
  signal ir : std_logic_vector(20 downto 0);
  type phase_t is (fetch, execute, stopped);
  signal phase : phase_t := fetch;
begin
  halted <= '1' when phase = stopped else '0';

  process (clk)
    variable i : instr_t;
    variable t, n : word_t;
    variable res : alu_result_t;

    procedure push(x : word_t) is
    begin
      if sp = DEPTH then
        fault <= '1';
        phase <= stopped;
      else
        dstack(sp) <= x;
        sp <= sp + 1;
      end if;
    end procedure;
  begin
    if rising_edge(clk) then
      out_valid <= '0';
      if rst = '1' then
        pc <= 0;
        sp <= 0;
        rp <= 0;
        phase <= fetch;
        fault <= '0';
      else
        case phase is
          when fetch =>
            ir <= ROM(pc);
            pc <= pc + 1;
            phase <= execute;
          when execute =>
            i := decode(ir);
            t := dstack(sp - 1) when sp >= 1 else (others => '0');
            n := dstack(sp - 2) when sp >= 2 else (others => '0');
            phase <= fetch;
            case i.op is
              when op_push => push(to_signed(i.arg, 16));
              when op_dup => push(t);
              when op_drop => sp <= sp - 1;
              when op_swap =>
                dstack(sp - 1) <= n;
                dstack(sp - 2) <= t;
              when op_over => push(n);
              when op_add | op_sub | op_mul | op_mod | op_lt | op_eq =>
                res := alu(i.op, n, t);
                dstack(sp - 2) <= res.value;
                sp <= sp - 1;
                if res.overflow then
                  report "ALU overflow at pc " & integer'image(pc - 1) & " (" & opcode_t'image(i.op) & ")"
                    severity warning;
                end if;
              when op_jmp => pc <= i.arg;
              when op_jz =>
                sp <= sp - 1;
                if t = 0 then
                  pc <= i.arg;
                end if;
              when op_call =>
                rstack(rp) <= to_signed(pc, 16);
                rp <= rp + 1;
                pc <= i.arg;
              when op_ret =>
                pc <= to_integer(rstack(rp - 1));
                rp <= rp - 1;
              when op_out =>
                out_valid <= '1';
                out_data <= t;
                sp <= sp - 1;
              when op_load => dstack(sp - 1) <= mem(to_integer(t));
              when op_store =>
                mem(to_integer(t)) <= n;
                sp <= sp - 2;
              when op_halt => phase <= stopped;
            end case;
          when stopped =>
            null;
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
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal out_valid, halted, fault : std_logic;
  signal out_data : word_t;
  signal done : boolean := false;

  type int_list is array (natural range <>) of integer;
  function expected_outputs return int_list is
    variable r : int_list(0 to 15);
    variable n : natural := 0;
    variable a, b, t : integer;
    variable composite : boolean;
  begin
    a := 1071;
    b := 462;
    while b /= 0 loop
      t := a mod b;
      a := b;
      b := t;
    end loop;
    r(n) := a;
    n := n + 1;
    for k in 2 to 39 loop
      composite := false;
      for d in 2 to k - 1 loop
        composite := composite or k mod d = 0;
      end loop;
      if not composite then
        r(n) := k;
        n := n + 1;
      end if;
    end loop;
    return r(0 to n - 1);
  end function;
  constant EXPECTED : int_list := expected_outputs;
begin
  clk <= not clk after 5 ns when not done;

  cpu : entity work.stack_cpu
    generic map (PROG => PROGRAM, DEPTH => 6)
    port map (clk, rst, out_valid, out_data, halted, fault);

  process
    variable got : natural := 0;
    variable cycles : natural := 0;
    variable errors : natural := 0;
    variable line_text : string(1 to 80) := (others => ' ');
    variable col : positive := 1;
    type string_ptr is access string;
    variable text : string_ptr;
  begin
    wait for 20 ns;
    rst <= '0';
    while halted /= '1' loop
      wait until rising_edge(clk);
      cycles := cycles + 1;
      if cycles > 5000 then
        report "program did not halt" severity failure;
      end if;
      if out_valid = '1' then
        if got > EXPECTED'high or to_integer(out_data) /= EXPECTED(got) then
          report "output " & integer'image(got) & " = " & integer'image(to_integer(out_data)) severity error;
          errors := errors + 1;
        end if;
        got := got + 1;
        text := new string'(integer'image(to_integer(out_data)) & " ");
        line_text(col to col + text'length - 1) := text.all;
        col := col + text'length;
        deallocate(text);
      end if;
    end loop;
    report "outputs: " & line_text(1 to col - 1);
    report "halted after " & integer'image(cycles) & " cycles, " & integer'image(got) & " of "
      & integer'image(EXPECTED'length) & " outputs, " & integer'image(errors) & " errors, fault "
      & std_logic'image(fault);
    done <= true;
    wait;
  end process;
end architecture;
