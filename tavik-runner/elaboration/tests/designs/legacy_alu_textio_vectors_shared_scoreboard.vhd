-- ALU test bench in the style of older projects: Synopsys arithmetic, a file of
-- stimulus vectors, a scoreboard in a plain shared variable, positional maps.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
entity alu is
  port (
    clk  : in  std_logic;
    op   : in  std_logic_vector(1 downto 0);
    a, b : in  std_logic_vector(7 downto 0);
    y    : out std_logic_vector(7 downto 0);
    zero : out std_logic);
end alu;
architecture rtl of alu is
  signal y_i : std_logic_vector(7 downto 0);
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      case op is
        when "00" => y_i <= a + b after 1 ns;
        when "01" => y_i <= a - b after 1 ns;
        when "10" => y_i <= a and b after 1 ns;
        when others => y_i <= a xor b after 1 ns;
      end case;
    end if;
  end process;
  y <= y_i;
  zero <= '1' when y_i = 0 else '0';
end rtl;

library ieee;
use ieee.std_logic_1164.all;
package tb_pkg is
  shared variable pass_count : integer := 0;
  shared variable fail_count : integer := 0;
  procedure score(ok : boolean);
  function op_code(s : string) return std_logic_vector;
end tb_pkg;
package body tb_pkg is
  procedure score(ok : boolean) is
  begin
    if ok then pass_count := pass_count + 1; else fail_count := fail_count + 1; end if;
  end procedure;
  function op_code(s : string) return std_logic_vector is
  begin
    if s = "ADD" then return "00";
    elsif s = "SUB" then return "01";
    elsif s = "AND" then return "10";
    elsif s = "XOR" then return "11";
    else return "XX";
    end if;
  end function;
end tb_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_textio.all;
use std.textio.all;
use work.tb_pkg.all;
entity tb is end tb;
architecture beh of tb is
  component alu
    port (clk : in std_logic; op : in std_logic_vector(1 downto 0); a, b : in std_logic_vector(7 downto 0);
          y : out std_logic_vector(7 downto 0); zero : out std_logic);
  end component;
  for u_alu : alu use entity work.alu(rtl);
  signal clk : std_logic := '0';
  signal op : std_logic_vector(1 downto 0) := "00";
  signal a, b, y : std_logic_vector(7 downto 0) := (others => '0');
  signal zero : std_logic;
  signal sim_end : boolean := false;
begin
  u_alu : alu port map (clk, op, a, b, y, zero);

  clkgen : process
  begin
    while not sim_end loop
      clk <= '0'; wait for 5 ns;
      clk <= '1'; wait for 5 ns;
    end loop;
    wait;
  end process;

  driver : process
    file vf : text;
    variable l, msg : line;
    variable st : file_open_status;
    variable opname : string(1 to 3);
    variable va, vb, vexp : std_logic_vector(7 downto 0);
    variable good : boolean;
    variable lineno : integer := 0;
    variable code : std_logic_vector(1 downto 0);
  begin
    file_open(st, vf, "vectors.txt", write_mode);
    assert st = open_ok report "cannot write the vectors" severity failure;
    write(l, string'("# op a b expected")); writeline(vf, l);
    write(l, string'("ADD 0F 01 10")); writeline(vf, l);
    write(l, string'("SUB 10 01 0F")); writeline(vf, l);
    write(l, string'("AND F0 3C 30")); writeline(vf, l);
    writeline(vf, l);
    write(l, string'("XOR FF 0F F0")); writeline(vf, l);
    write(l, string'("ADD FF 01 00")); writeline(vf, l);
    write(l, string'("SHL 81 00 02")); writeline(vf, l);
    write(l, string'("ADD 1G 00 00")); writeline(vf, l);
    write(l, string'("SUB 00 01 FF")); writeline(vf, l);
    write(l, string'("XOR 55 55 01")); writeline(vf, l);
    file_close(vf);
    file_open(vf, "vectors.txt", read_mode);
    while not endfile(vf) loop
      readline(vf, l);
      lineno := lineno + 1;
      next when l'length = 0 or l(l'left) = '#';
      read(l, opname, good);
      assert good report "no opcode on line " & integer'image(lineno) severity error;
      code := op_code(opname);
      if is_x(code) then
        write(msg, string'("line "));
        write(msg, lineno);
        write(msg, string'(": skipping unknown op "));
        write(msg, opname);
        writeline(output, msg);
        next;
      end if;
      hread(l, va, good);
      next when not good;
      hread(l, vb, good);
      next when not good;
      hread(l, vexp, good);
      next when not good;
      wait until falling_edge(clk);
      op <= code; a <= va; b <= vb;
      wait until rising_edge(clk);
      wait for 2 ns;
      score(y = vexp);
      write(msg, opname);
      write(msg, ' ');
      hwrite(msg, va);
      write(msg, ' ');
      hwrite(msg, vb);
      write(msg, string'(" -> "));
      hwrite(msg, y);
      write(msg, string'(" zero="));
      write(msg, zero);
      if y /= vexp then
        write(msg, string'(" expected "));
        hwrite(msg, vexp);
      end if;
      writeline(output, msg);
    end loop;
    report "passed " & integer'image(pass_count) & ", failed " & integer'image(fail_count);
    sim_end <= true;
    if fail_count > 0 then
      assert false report "test failed" severity failure;
    end if;
    wait;
  end process;
end beh;
