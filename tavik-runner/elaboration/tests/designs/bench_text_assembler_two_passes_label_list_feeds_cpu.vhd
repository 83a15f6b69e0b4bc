-- A bench that writes assembly source to a file, assembles it in two passes with a linked list of labels
-- (parsed word by word from LINE buffers), and runs the code on a small CPU, printing what it outputs.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package cpu_pkg is
  subtype word_t is std_logic_vector(15 downto 0);
  type mem_t is array (0 to 63) of word_t;
  -- opcodes: 0 LDI r,imm  1 ADD r,s  2 SUB r,s  3 JNZ r,addr  4 OUT r  5 HALT
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cpu_pkg.all;

entity cpu is
  port (clk, rst : in std_logic; prog : in mem_t;
        out_valid : out std_logic; out_data : out word_t; halted : out std_logic);
end entity;

architecture rtl of cpu is
  type regs_t is array (0 to 3) of unsigned(15 downto 0);
  signal regs : regs_t := (others => (others => '0'));
  signal pc : natural range 0 to 63 := 0;
  signal stop : std_logic := '0';
begin
  process (clk)
    variable ins : word_t;
    variable op : natural;
    variable r, s : natural range 0 to 3;
    variable imm : unsigned(9 downto 0);
  begin
    if rising_edge(clk) then
      out_valid <= '0';
      if rst = '1' then
        pc <= 0; stop <= '0';
      elsif stop = '0' then
        ins := prog(pc);
        op := to_integer(unsigned(ins(15 downto 12)));
        r := to_integer(unsigned(ins(11 downto 10)));
        s := to_integer(unsigned(ins(9 downto 8)));
        imm := unsigned(ins(9 downto 0));
        pc <= pc + 1;
        case op is
          when 0 => regs(r) <= resize(imm, 16);
          when 1 => regs(r) <= regs(r) + regs(s);
          when 2 => regs(r) <= regs(r) - regs(s);
          when 3 => if regs(r) /= 0 then pc <= to_integer(imm(5 downto 0)); end if;
          when 4 => out_valid <= '1'; out_data <= std_logic_vector(regs(r));
          when others => stop <= '1';
        end case;
      end if;
    end if;
  end process;
  halted <= stop;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.cpu_pkg.all;

entity tb is end entity;

architecture bench of tb is
  type sym_t;
  type sym_ptr is access sym_t;
  type sym_t is record
    name : line;
    addr : natural;
    nxt : sym_ptr;
  end record;

  function lower(s : string) return string is
    variable r : string(1 to s'length) := s;
  begin
    for i in r'range loop
      if r(i) >= 'A' and r(i) <= 'Z' then r(i) := character'val(character'pos(r(i)) + 32); end if;
    end loop;
    return r;
  end function;

  procedure next_word(variable l : inout line; variable w : inout line) is
    variable c : character;
  begin
    deallocate(w);
    while l /= null and l'length > 0 and (l(l'left) = ' ' or l(l'left) = ',' or l(l'left) = HT) loop read(l, c); end loop;
    if l = null or l'length = 0 then return; end if;
    if l(l'left) = ';' then deallocate(l); l := new string'(""); return; end if;
    w := new string'("");
    while l'length > 0 and l(l'left) /= ' ' and l(l'left) /= ',' and l(l'left) /= ';' and l(l'left) /= HT loop
      read(l, c);
      write(w, c);
    end loop;
  end procedure;

  procedure define(variable tab : inout sym_ptr; name : string; addr : natural) is
  begin
    tab := new sym_t'(new string'(lower(name)), addr, tab);
  end procedure;

  procedure lookup(variable tab : in sym_ptr; name : string; addr : out integer) is
    variable p : sym_ptr := tab;
  begin
    addr := -1;
    while p /= null loop
      if p.name.all = lower(name) then addr := p.addr; return; end if;
      p := p.nxt;
    end loop;
  end procedure;

  function reg(w : string) return natural is
  begin
    assert w'length = 2 and (w(w'left) = 'r' or w(w'left) = 'R') report "bad register " & w severity error;
    return character'pos(w(w'right)) - character'pos('0');
  end function;

  constant SOURCE : string :=
    "        ldi r0, 5      ; counter" & LF &
    "        ldi r1, 1" & LF &
    "        ldi r2, 0" & LF &
    "LOOP:   add r2, r0     ; accumulate" & LF &
    "        out r2" & LF &
    "        sub r0, r1" & LF &
    "        jnz r0, loop" & LF &
    "; done" & LF &
    "        out R2" & LF &
    "        halt" & LF;

  signal clk, rst : std_logic := '0';
  signal prog : mem_t := (others => (others => '0'));
  signal ov, halted : std_logic;
  signal od : word_t;
begin
  clk <= not clk after 5 ns when halted /= '1';
  u : entity work.cpu port map (clk, rst, prog, ov, od, halted);

  asm : process
    file f : text;
    variable l, w, op : line;
    variable tab : sym_ptr;
    variable pc, a, errors, target : integer := 0;
    variable code : mem_t := (others => (others => '0'));
    variable lo : line;
  begin
    file_open(f, "prog.asm", write_mode);
    write(l, SOURCE(1 to SOURCE'length - 1));
    writeline(f, l);
    file_close(f);
    for pass in 1 to 2 loop
      file_open(f, "prog.asm", read_mode);
      pc := 0;
      while not endfile(f) loop
        readline(f, l);
        next_word(l, op);
        next when op = null;
        if op(op'right) = ':' then
          if pass = 1 then define(tab, op(op'left to op'right - 1), pc); end if;
          next_word(l, op);
          next when op = null;
        end if;
        if pass = 2 then
          if lower(op.all) = "ldi" then
            next_word(l, w); a := reg(w.all); next_word(l, w);
            code(pc) := "0000" & std_logic_vector(to_unsigned(a, 2)) & std_logic_vector(to_unsigned(integer'value(w.all), 10));
          elsif lower(op.all) = "add" or lower(op.all) = "sub" then
            next_word(l, w); a := reg(w.all); next_word(l, w);
            code(pc) := (15 downto 12 => '0') & std_logic_vector(to_unsigned(a, 2)) & std_logic_vector(to_unsigned(reg(w.all), 2)) & x"00";
            if lower(op.all) = "add" then code(pc)(12) := '1'; else code(pc)(13) := '1'; end if;
          elsif lower(op.all) = "jnz" then
            next_word(l, w); a := reg(w.all); next_word(l, w);
            lookup(tab, w.all, target);
            if target < 0 then
              report "undefined label " & w.all severity error;
              errors := errors + 1;
              target := 0;
            end if;
            code(pc) := x"3" & std_logic_vector(to_unsigned(a, 2)) & std_logic_vector(to_unsigned(target, 10));
          elsif lower(op.all) = "out" then
            next_word(l, w);
            code(pc) := x"4" & std_logic_vector(to_unsigned(reg(w.all), 2)) & "00" & x"00";
          elsif lower(op.all) = "halt" then
            code(pc) := x"5000";
          else
            report "unknown mnemonic " & op.all severity error;
            errors := errors + 1;
          end if;
        end if;
        pc := pc + 1;
      end loop;
      file_close(f);
    end loop;
    for i in 0 to pc - 1 loop
      write(lo, to_hstring(code(i)) & " ");
    end loop;
    writeline(output, lo);
    report "assembled " & integer'image(pc) & " words, errors=" & integer'image(errors);
    prog <= code;
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    wait;
  end process;

  mon : process
    variable l : line;
    variable n : natural := 0;
  begin
    wait until rising_edge(clk) or halted = '1';
    if rising_edge(clk) and ov = '1' then
      write(l, to_integer(unsigned(od)));
      write(l, ' ');
      n := n + 1;
    end if;
    if halted = '1' then
      writeline(output, l);
      report "halted after " & integer'image(n) & " outputs at " & time'image(now);
      wait;
    end if;
  end process;
end architecture;
