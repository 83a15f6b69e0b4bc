-- A generic subprogram with a box default takes a visible instance of a generic function of that name.
package p is
  generic (type item; function to_str(x : item) return string is <>);
  procedure show(x : item);
end package;
package body p is
  procedure show(x : item) is begin report "show " & to_str(x); end procedure;
end package body;
entity tb is end entity;
architecture a of tb is
  function img generic (type t) parameter (x : t) return string is begin return "img"; end function;
  function to_str is new img generic map (t => integer);
  package pi is new work.p generic map (item => integer);
begin
  process begin pi.show(3); wait; end process;
end architecture;
