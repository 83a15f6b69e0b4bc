library ieee;
use ieee.std_logic_1164.all;
package sb_generic_pkg is
  generic (
    type data_t;
    function to_str(d : data_t) return string;
    function match(a, b : data_t) return boolean
  );
  type scoreboard_t is protected
    procedure expect(d : data_t);
    procedure check(d : data_t);
    impure function errors return natural;
    impure function pending return natural;
    impure function log return string;
  end protected;
end package;
package body sb_generic_pkg is
  type scoreboard_t is protected body
    type node_t;
    type node_ptr is access node_t;
    type node_t is record
      d : data_t;
      next_node : node_ptr;
    end record;
    type string_ptr is access string;
    variable head, tail : node_ptr := null;
    variable n_err, n_pend : natural := 0;
    variable text : string_ptr := new string'("");
    procedure add_log(s : string) is
      variable old : string_ptr := text;
    begin
      text := new string'(old.all & s & ";");
      deallocate(old);
    end procedure;
    procedure expect(d : data_t) is
      variable p : node_ptr := new node_t'(d => d, next_node => null);
    begin
      if tail = null then head := p; else tail.next_node := p; end if;
      tail := p;
      n_pend := n_pend + 1;
    end procedure;
    procedure check(d : data_t) is
      variable p : node_ptr;
    begin
      if head = null then
        add_log("unexpected " & to_str(d));
        n_err := n_err + 1;
        return;
      end if;
      if not match(head.d, d) then
        add_log("mismatch " & to_str(head.d) & "/" & to_str(d));
        n_err := n_err + 1;
      end if;
      p := head;
      head := head.next_node;
      if head = null then tail := null; end if;
      deallocate(p);
      n_pend := n_pend - 1;
    end procedure;
    impure function errors return natural is begin return n_err; end function;
    impure function pending return natural is begin return n_pend; end function;
    impure function log return string is begin return text.all; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package tx_pkg is
  type tx_t is record
    addr : unsigned(7 downto 0);
    data : std_logic_vector(15 downto 0);
  end record;
  function to_str(t : tx_t) return string;
  function same(a, b : tx_t) return boolean;
  function same_byte(a, b : std_logic_vector) return boolean;
  function hex(v : std_logic_vector) return string;
end package;
package body tx_pkg is
  function to_str(t : tx_t) return string is
  begin
    return "@" & to_hstring(t.addr) & "=" & to_hstring(t.data);
  end function;
  function same(a, b : tx_t) return boolean is begin return a = b; end function;
  function same_byte(a, b : std_logic_vector) return boolean is begin return (a ?= b) = '1'; end function;
  function hex(v : std_logic_vector) return string is begin return to_hstring(v); end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.tx_pkg.all;
entity tb is end entity;
architecture sim of tb is
  package tx_sb is new work.sb_generic_pkg generic map (data_t => tx_t, to_str => to_str, match => same);
  package byte_sb is new work.sb_generic_pkg generic map (data_t => std_logic_vector(7 downto 0), to_str => hex, match => same_byte);
  shared variable sb1 : tx_sb.scoreboard_t;
  shared variable sb2 : byte_sb.scoreboard_t;
  signal bus_tx : tx_t;
begin
  producer: process
  begin
    for i in 1 to 3 loop
      sb1.expect((addr => to_unsigned(i, 8), data => std_logic_vector(to_unsigned(i * 257, 16))));
      bus_tx <= (addr => to_unsigned(i, 8), data => std_logic_vector(to_unsigned(i * 257 + (i / 3), 16)));
      wait for 10 ns;
    end loop;
    wait;
  end process;
  consumer: process (bus_tx)
  begin
    if now > 0 ns or bus_tx.addr /= "UUUUUUUU" then
      sb1.check(bus_tx);
    end if;
  end process;
  final: process
  begin
    sb2.expect(x"A5");
    sb2.expect("1-1-----");
    sb2.expect(x"00");
    sb2.check(x"A5");
    sb2.check(x"F0");
    sb2.check(x"FF");
    sb2.check(x"01");
    wait for 50 ns;
    report "tx errors " & integer'image(sb1.errors) & " pending " & integer'image(sb1.pending) & " log " & sb1.log;
    report "byte errors " & integer'image(sb2.errors) & " pending " & integer'image(sb2.pending) & " log " & sb2.log;
    wait;
  end process;
end architecture;
