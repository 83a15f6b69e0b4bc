library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
package sb_pkg is
  generic (type item_t; function to_str(i : item_t) return string; function "="(a, b : item_t) return boolean is <>);
  type scoreboard_t is protected
    procedure set_name(n : string);
    procedure expect(i : item_t);
    procedure check(i : item_t);
    impure function pending return natural;
    impure function errors return natural;
    procedure summary;
  end protected;
end package;
package body sb_pkg is
  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      item : item_t;
      next_p : node_ptr;
    end record;
    variable head, tail : node_ptr := null;
    variable n_pending, n_checked, n_errors : natural := 0;
    variable name : line := new string'("sb");
    procedure set_name(n : string) is
    begin
      deallocate(name);
      name := new string'(n);
    end procedure;
    procedure expect(i : item_t) is
      variable p : node_ptr := new node_t'(item => i, next_p => null);
    begin
      if tail = null then head := p; else tail.next_p := p; end if;
      tail := p;
      n_pending := n_pending + 1;
    end procedure;
    procedure check(i : item_t) is
      variable p : node_ptr;
      variable l : line;
    begin
      n_checked := n_checked + 1;
      if head = null then
        n_errors := n_errors + 1;
        write(l, name.all & ": unexpected " & to_str(i));
        writeline(output, l);
        return;
      end if;
      p := head;
      head := head.next_p;
      if head = null then tail := null; end if;
      n_pending := n_pending - 1;
      if not (p.item = i) then
        n_errors := n_errors + 1;
        write(l, name.all & ": got " & to_str(i) & " expected " & to_str(p.item));
        writeline(output, l);
      end if;
      deallocate(p);
    end procedure;
    impure function pending return natural is
    begin
      return n_pending;
    end function;
    impure function errors return natural is
    begin
      return n_errors;
    end function;
    procedure summary is
      variable l : line;
    begin
      write(l, name.all);
      write(l, string'(": checked "));
      write(l, n_checked, right, 4);
      write(l, string'(" errors "));
      write(l, n_errors);
      write(l, string'(" pending "));
      write(l, n_pending, left, 3);
      write(l, '|');
      writeline(output, l);
    end procedure;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tb is end;
architecture sim of tb is
  function slv_str(v : std_logic_vector) return string is begin return to_hstring(v); end function;
  function int_str(i : integer) return string is begin return integer'image(i); end function;
  package slv_sb is new work.sb_pkg generic map (item_t => std_logic_vector(7 downto 0), to_str => slv_str, "=" => ieee.std_logic_1164."=");
  package int_sb is new work.sb_pkg generic map (item_t => integer, to_str => int_str, "=" => "=");
  shared variable sb1 : slv_sb.scoreboard_t;
  shared variable sb2 : int_sb.scoreboard_t;
  signal clk : std_logic := '0';
  signal data : std_logic_vector(7 downto 0);
  signal valid : std_logic := '0';
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  src : process
    variable l : line;
    variable v : integer;
    variable ok : boolean;
  begin
    sb1.set_name("bytes");
    sb2.set_name("ints");
    l := new string'("12 -5 300 x 7");
    loop
      read(l, v, ok);
      exit when not ok;
      sb2.expect(v);
    end loop;
    deallocate(l);
    for i in 0 to 5 loop
      sb1.expect(std_logic_vector(to_unsigned(i * 37 mod 256, 8)));
    end loop;
    for i in 0 to 6 loop
      wait until falling_edge(clk);
      valid <= '1';
      data <= std_logic_vector(to_unsigned(i * 37 mod 256, 8)) when i /= 3 else x"ee";
    end loop;
    wait until falling_edge(clk);
    valid <= '0';
    sb2.check(12); sb2.check(-5); sb2.check(301);
    wait until falling_edge(clk);
    sb1.summary;
    sb2.summary;
    write(l, string'("pending "));
    write(l, sb1.pending + sb2.pending);
    hwrite(l, std_logic_vector'(x"a5"));
    write(l, ' ');
    owrite(l, std_logic_vector'("111000"));
    write(l, ' ');
    write(l, std_logic_vector'("10ZX"));
    write(l, ' ');
    write(l, 25 ns, left, 0, ns);
    write(l, ' ');
    write(l, 3.5, right, 8, 3);
    writeline(output, l);
    report "errors " & integer'image(sb1.errors) & " " & integer'image(sb2.errors);
    stop <= true;
    wait;
  end process;
  mon : process (clk)
  begin
    if rising_edge(clk) and valid = '1' then
      sb1.check(data);
    end if;
  end process;
end architecture;
