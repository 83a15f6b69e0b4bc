library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package gq is
  generic (type elem_t; CAP : positive);
  type queue_t is protected
    procedure push(e : elem_t);
    impure function pop return elem_t;
    impure function size return natural;
  end protected;
end package;
package body gq is
  type queue_t is protected body
    type arr_t is array (0 to CAP - 1) of elem_t;
    type arr_ptr is access arr_t;
    variable items : arr_ptr := new arr_t;
    variable head, count : natural := 0;
    procedure push(e : elem_t) is
    begin
      items((head + count) mod CAP) := e;
      count := count + 1;
    end procedure;
    impure function pop return elem_t is
      variable r : elem_t;
    begin
      r := items(head);
      head := (head + 1) mod CAP;
      count := count - 1;
      return r;
    end function;
    impure function size return natural is begin return count; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity agent is
  generic (type item_t; ID : natural; function make(i : natural) return item_t; function str(x : item_t) return string);
  port (clk : in std_logic);
end entity;
architecture a of agent is
  package q is new work.gq generic map (elem_t => item_t, CAP => 4);
  shared variable qq : q.queue_t;
begin
  process (clk)
    variable n : natural := 0;
  begin
    if rising_edge(clk) then
      qq.push(make(n + ID));
      n := n + 1;
      if qq.size = 3 then
        report "agent " & integer'image(ID) & " popped " & str(qq.pop) & " then " & str(qq.pop);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  type pkt_t is record id : natural; data : unsigned(7 downto 0); end record;
  function mk_int(i : natural) return integer is begin return i * i; end function;
  function mk_pkt(i : natural) return pkt_t is begin return (i, to_unsigned(i * 16, 8)); end function;
  function mk_slv(i : natural) return std_logic_vector is begin return std_logic_vector(to_unsigned(i, 5)); end function;
  function s_int(x : integer) return string is begin return integer'image(x); end function;
  function s_pkt(x : pkt_t) return string is begin return integer'image(x.id) & ":" & to_hstring(x.data); end function;
  signal clk : std_logic := '0';
begin
  clk <= not clk after 5 ns when now < 100 ns;
  a1: entity work.agent generic map (item_t => integer, ID => 1, make => mk_int, str => s_int) port map (clk);
  a2: entity work.agent generic map (item_t => pkt_t, ID => 2, make => mk_pkt, str => s_pkt) port map (clk);
  a3: entity work.agent generic map (item_t => std_logic_vector(4 downto 0), ID => 3, make => mk_slv, str => to_string) port map (clk);
end architecture;
