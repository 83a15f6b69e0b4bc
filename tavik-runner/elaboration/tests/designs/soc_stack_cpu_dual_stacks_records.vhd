-- A small stack machine in the style of the J1 Forth CPU: 16-bit
-- instructions whose top bit selects a literal, the rest a jump, a
-- conditional jump, a call or an ALU word with fields for the stack deltas
-- and the return bit. Data and return stacks are array signals with
-- pointers; the ROM is a constant built by a function that assembles a
-- program of nested subroutine calls with a loop counter on the return stack.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package j_pkg is
  subtype insn_t is std_logic_vector(15 downto 0);
  type rom_t is array (0 to 63) of insn_t;
  type alu_op_t is (OP_T, OP_N, OP_T_PLUS_N, OP_T_AND_N, OP_N_MINUS_T, OP_T_EQ_0, OP_N_LT_T, OP_R, OP_SWAP);
  function lit(v : natural) return insn_t;
  function jmp(a : natural) return insn_t;
  function jz(a : natural) return insn_t;
  function call(a : natural) return insn_t;
  function alu(op : alu_op_t; ds : integer := 0; rs : integer := 0; ret : boolean := false;
               t_to_r : boolean := false) return insn_t;
  function program return rom_t;
end package;

package body j_pkg is
  function lit(v : natural) return insn_t is
  begin
    return '1' & std_logic_vector(to_unsigned(v, 15));
  end function;
  function branch(kind : natural; a : natural) return insn_t is
  begin
    return std_logic_vector(to_unsigned(kind, 3)) & std_logic_vector(to_unsigned(a, 13));
  end function;
  function jmp(a : natural) return insn_t is begin return branch(0, a); end function;
  function jz(a : natural) return insn_t is begin return branch(1, a); end function;
  function call(a : natural) return insn_t is begin return branch(2, a); end function;
  -- 011 | ret | op(4) | t_to_r | unused(3) | rs(2) | ds(2)
  function alu(op : alu_op_t; ds : integer := 0; rs : integer := 0; ret : boolean := false;
               t_to_r : boolean := false) return insn_t is
    variable w : insn_t := "011" & "0000000000000";
  begin
    if ret then w(12) := '1'; end if;
    w(11 downto 8) := std_logic_vector(to_unsigned(alu_op_t'pos(op), 4));
    if t_to_r then w(7) := '1'; end if;
    w(3 downto 2) := std_logic_vector(to_signed(rs, 2));
    w(1 downto 0) := std_logic_vector(to_signed(ds, 2));
    return w;
  end function;

  function program return rom_t is
    variable p : rom_t := (others => jmp(63));
    variable pc : natural := 0;
    procedure e(i : insn_t) is begin p(pc) := i; pc := pc + 1; end procedure;
    constant SUM : natural := 20;
    constant MAX2 : natural := 40;
  begin
    -- main: sum(10) + sum(4), then max(that, 50) by a second subroutine
    e(lit(10)); e(call(SUM));
    e(lit(4)); e(call(SUM));
    e(alu(OP_T_PLUS_N, ds => -1));
    e(lit(50)); e(call(MAX2));
    e(jmp(63));
    -- sum(n): the counter lives on the return stack, the total on the data stack
    pc := SUM;
    e(alu(OP_N, ds => -1, rs => 1, t_to_r => true));   -- >r
    e(lit(0));
    e(alu(OP_R, ds => 1));                              -- loop: r@
    e(jz(SUM + 13));
    e(alu(OP_R, ds => 1));                              -- r@
    e(alu(OP_T_PLUS_N, ds => -1));                      -- total + n
    e(alu(OP_R, ds => 1, rs => -1));                    -- r>
    e(lit(1));
    e(alu(OP_N_MINUS_T, ds => -1));                     -- n - 1
    e(alu(OP_N, ds => -1, rs => 1, t_to_r => true));   -- >r
    e(jmp(SUM + 2));
    e(jmp(63)); e(jmp(63));
    e(alu(OP_R, ds => 1, rs => -1));                    -- r> (the spent counter)
    e(alu(OP_N, ds => -1, rs => -1, ret => true));     -- drop, return
    -- max(a, b)
    pc := MAX2;
    e(alu(OP_N_LT_T, ds => 1));                         -- a b (a<b)
    e(jz(MAX2 + 4));
    e(alu(OP_T, ds => -1, rs => -1, ret => true));     -- nip: keep b
    e(jmp(63));
    e(alu(OP_N, ds => -1, rs => -1, ret => true));     -- drop: keep a
    return p;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.j_pkg.all;

entity jcpu is
  port (clk, rst : in std_logic; halted : out boolean; tos, nos : out unsigned(15 downto 0);
        depth : out natural);
end entity;

architecture rtl of jcpu is
  constant ROM : rom_t := program;
  type stack_t is array (0 to 15) of unsigned(15 downto 0);
  signal ds, rs : stack_t := (others => (others => '0'));
  signal dsp, rsp : natural range 0 to 15 := 0;
  signal t_reg : unsigned(15 downto 0) := (others => '0');
  signal pc : natural range 0 to 63 := 0;

  function flag(b : boolean) return unsigned is
  begin
    if b then return x"FFFF"; else return x"0000"; end if;
  end function;
begin
  halted <= pc = 63;
  tos <= t_reg;
  nos <= ds(dsp);
  depth <= dsp;

  process (clk)
    variable i : insn_t;
    variable n, r, res : unsigned(15 downto 0);
    variable op : alu_op_t;
    variable dd, rd : integer;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        pc <= 0; dsp <= 0; rsp <= 0;
      elsif pc /= 63 then
        i := ROM(pc);
        n := ds(dsp);
        r := rs(rsp);
        pc <= pc + 1;
        if i(15) = '1' then
          ds(dsp + 1) <= t_reg; dsp <= dsp + 1;
          t_reg <= resize(unsigned(i(14 downto 0)), 16);
        else
          case i(14 downto 13) is
            when "00" => pc <= to_integer(unsigned(i(5 downto 0)));
            when "01" =>
              if t_reg = 0 then pc <= to_integer(unsigned(i(5 downto 0))); end if;
              t_reg <= n; dsp <= dsp - 1;
            when "10" =>
              rs(rsp + 1) <= to_unsigned(pc + 1, 16); rsp <= rsp + 1;
              pc <= to_integer(unsigned(i(5 downto 0)));
            when others =>
              op := alu_op_t'val(to_integer(unsigned(i(11 downto 8))));
              case op is
                when OP_T => res := t_reg;
                when OP_N => res := n;
                when OP_T_PLUS_N => res := t_reg + n;
                when OP_T_AND_N => res := t_reg and n;
                when OP_N_MINUS_T => res := n - t_reg;
                when OP_T_EQ_0 => res := flag(t_reg = 0);
                when OP_N_LT_T => res := flag(n < t_reg);
                when OP_R => res := r;
                when OP_SWAP => res := n; ds(dsp) <= t_reg;
              end case;
              t_reg <= res;
              dd := to_integer(signed(i(1 downto 0)));
              rd := to_integer(signed(i(3 downto 2)));
              if dd = 1 then ds(dsp + 1) <= t_reg; end if;
              dsp <= dsp + dd;
              if i(7) = '1' then rs(rsp + 1) <= t_reg; end if;
              rsp <= rsp + rd;
              if i(12) = '1' then pc <= to_integer(r(5 downto 0)); end if;
          end case;
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal halted : boolean;
  signal tos, nos : unsigned(15 downto 0);
  signal depth : natural;
begin
  clk <= not clk after 5 ns when not halted else '0';
  rst <= '0' after 11 ns;
  cpu : entity work.jcpu port map (clk, rst, halted, tos, nos, depth);

  process
  begin
    wait until halted for 20 us;
    report "halted " & boolean'image(halted) & " at " & time'image(now) & ": tos " & integer'image(to_integer(tos)) &
      ", nos " & integer'image(to_integer(nos)) & ", depth " & integer'image(depth);
    assert halted report "program did not stop" severity failure;
    assert tos = 65 report "wrong result on the stack" severity error;
    wait;
  end process;
end architecture;
