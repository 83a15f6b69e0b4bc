library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package scoreboard_pkg is
  generic (
    type expected_t;
    type actual_t;
    function match(a : actual_t; e : expected_t) return boolean;
    function to_str(e : expected_t) return string
  );
  type scoreboard_t is protected
    procedure set_name(n : string);
    procedure push(e : expected_t);
    procedure check(a : actual_t);
    impure function errors return natural;
    impure function checks return natural;
    impure function empty return boolean;
    impure function peek return string;
  end protected;
end package;

package body scoreboard_pkg is
  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      e : expected_t;
      nxt : node_ptr;
    end record;
    variable head, tail : node_ptr;
    variable name : line;
    variable n_err, n_chk : natural := 0;

    procedure set_name(n : string) is
    begin
      deallocate(name);
      name := new string'(n);
    end procedure;

    procedure push(e : expected_t) is
      variable p : node_ptr := new node_t;
    begin
      p.e := e;
      if tail = null then head := p; else tail.nxt := p; end if;
      tail := p;
    end procedure;

    procedure check(a : actual_t) is
      variable p : node_ptr;
    begin
      n_chk := n_chk + 1;
      if head = null then
        n_err := n_err + 1;
        report name.all & ": value with nothing expected" severity error;
        return;
      end if;
      p := head;
      head := p.nxt;
      if head = null then tail := null; end if;
      if not match(a, p.e) then
        n_err := n_err + 1;
        report name.all & ": mismatch, expected " & to_str(p.e) severity error;
      end if;
      deallocate(p);
    end procedure;

    impure function errors return natural is begin return n_err; end function;
    impure function checks return natural is begin return n_chk; end function;
    impure function empty return boolean is begin return head = null; end function;
    impure function peek return string is
    begin
      if head = null then return "<empty>"; end if;
      return to_str(head.e);
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package tb_types is
  type packet_t is record
    id : natural;
    payload : std_logic_vector(15 downto 0);
  end record;
  function packet_image(p : packet_t) return string;
  function matches(a : std_logic_vector(15 downto 0); e : packet_t) return boolean;
  function same_int(a, e : integer) return boolean;
end package;

package body tb_types is
  function packet_image(p : packet_t) return string is
  begin
    return "#" & integer'image(p.id) & ":" & to_hstring(p.payload);
  end function;
  function matches(a : std_logic_vector(15 downto 0); e : packet_t) return boolean is
  begin
    return a = e.payload;
  end function;
  function same_int(a, e : integer) return boolean is
  begin
    return a = e;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tb_types.all;

package packet_sb is new work.scoreboard_pkg
  generic map (expected_t => packet_t, actual_t => std_logic_vector(15 downto 0), match => matches, to_str => packet_image);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tb_types.all;

entity tb is
end entity;

architecture test of tb is
  package int_sb is new work.scoreboard_pkg
    generic map (expected_t => integer, actual_t => integer, match => same_int, to_str => integer'image);
  shared variable psb : work.packet_sb.scoreboard_t;
  shared variable isb : int_sb.scoreboard_t;
  signal clk : std_logic := '0';
  signal data : std_logic_vector(15 downto 0);
  signal valid : std_logic := '0';
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;

  gen : process
  begin
    psb.set_name("packets");
    isb.set_name("lengths");
    for i in 1 to 6 loop
      psb.push((id => i, payload => std_logic_vector(to_unsigned(i * 4369, 16))));
      isb.push(i mod 3);
    end loop;
    report "next expected " & psb.peek;
    for i in 1 to 6 loop
      wait until falling_edge(clk);
      valid <= '1';
      -- the fifth packet is corrupted on its way
      if i = 5 then
        data <= std_logic_vector(to_unsigned(i * 4369, 16)) xor x"0100";
      else
        data <= std_logic_vector(to_unsigned(i * 4369, 16));
      end if;
    end loop;
    wait until falling_edge(clk);
    valid <= '0';
    wait;
  end process;

  mon : process (clk)
    variable n : natural := 0;
  begin
    if rising_edge(clk) and valid = '1' then
      psb.check(data);
      n := n + 1;
      isb.check(n mod 3);
      if n = 6 then
        report "packets: " & integer'image(psb.checks) & " checks " & integer'image(psb.errors) & " errors, empty "
          & boolean'image(psb.empty) & "; lengths: " & integer'image(isb.errors) & " errors, next " & isb.peek;
        isb.check(0);
        stop <= true;
      end if;
    end if;
  end process;
end architecture;
