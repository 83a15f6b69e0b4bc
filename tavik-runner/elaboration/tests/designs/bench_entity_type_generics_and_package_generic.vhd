library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

use std.textio.all;
package queue_gp is
  generic (type elem_t; function image(e : elem_t) return string is <>);
  type queue_t is protected
    procedure push(e : elem_t);
    impure function pop return elem_t;
    impure function empty return boolean;
    impure function to_str return string;
  end protected;
end package;

package body queue_gp is
  type queue_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      e : elem_t;
      n : node_ptr;
    end record;
    variable head, tail : node_ptr;
    procedure push(e : elem_t) is
      variable p : node_ptr := new node_t;
    begin
      p.e := e;
      if tail = null then head := p; else tail.n := p; end if;
      tail := p;
    end procedure;
    impure function pop return elem_t is
      variable p : node_ptr := head;
      variable e : elem_t;
    begin
      e := p.e;
      head := p.n;
      if head = null then tail := null; end if;
      deallocate(p);
      return e;
    end function;
    impure function empty return boolean is
    begin
      return head = null;
    end function;
    impure function to_str return string is
      variable p : node_ptr := head;
      variable l : std.textio.line := new string'("");
      variable old : std.textio.line;
    begin
      while p /= null loop
        old := l;
        l := new string'(old.all & image(p.e) & ";");
        deallocate(old);
        p := p.n;
      end loop;
      return l.all;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;

entity reg_t is
  generic (type data_t; RESET_VALUE : data_t; function img(d : data_t) return string);
  port (clk, rst : in std_logic; d : in data_t; q : out data_t);
end entity;

architecture rtl of reg_t is
begin
  process (clk, rst)
  begin
    if rst = '1' then
      q <= RESET_VALUE;
    elsif rising_edge(clk) then
      q <= d;
      report "reg " & img(d);
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity user_of_queue is
  generic (package q is new work.queue_gp generic map (<>));
  port (start : in boolean);
end entity;

architecture beh of user_of_queue is
begin
  process
    variable qq : q.queue_t;
  begin
    wait until start;
    report "user sees generic package";
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  function image(i : integer) return string is
  begin
    return integer'image(i);
  end function;
  function image(v : std_logic_vector) return string is
  begin
    return to_hstring(v);
  end function;
  type pair_t is record
    a : integer;
    b : boolean;
  end record;
  function pimg(p : pair_t) return string is
  begin
    return "(" & integer'image(p.a) & "," & boolean'image(p.b) & ")";
  end function;
  package int_q is new work.queue_gp generic map (elem_t => integer);
  package slv_q is new work.queue_gp generic map (elem_t => std_logic_vector(7 downto 0));
  shared variable iq : int_q.queue_t;
  shared variable sq : slv_q.queue_t;
  signal clk, rst : std_logic := '0';
  signal dp, qp : pair_t;
  signal du, qu : unsigned(3 downto 0) := x"0";
  signal start : boolean := false;
  subtype byte is std_logic_vector(7 downto 0);
  signal bsig : byte;
begin
  rp : entity work.reg_t generic map (data_t => pair_t, RESET_VALUE => (0, false), img => pimg)
    port map (clk, rst, dp, qp);
  ru : entity work.reg_t generic map (data_t => unsigned(3 downto 0), RESET_VALUE => x"F", img => to_hstring)
    port map (clk, rst, du, qu);
  uq : entity work.user_of_queue generic map (q => int_q) port map (start);

  process
    variable e : bsig'subtype;
    variable el : bsig'element;
  begin
    iq.push(5); iq.push(-3); iq.push(8);
    sq.push(x"AB"); sq.push(x"CD");
    report "iq " & iq.to_str & " sq " & sq.to_str;
    report "pop " & integer'image(iq.pop) & " " & image(sq.pop) & " left " & iq.to_str;
    e := x"12";
    el := 'Z';
    report "subtype " & to_hstring(e) & " " & integer'image(e'length) & " element " & std_logic'image(el);
    rst <= '1'; wait for 1 ns; rst <= '0';
    report "after reset " & pimg(qp) & " " & to_hstring(qu);
    dp <= (42, true); du <= x"9";
    wait for 1 ns;
    clk <= '1'; wait for 1 ns;
    report "after clock " & pimg(qp) & " " & to_hstring(qu);
    start <= true;
    wait;
  end process;
end architecture;
