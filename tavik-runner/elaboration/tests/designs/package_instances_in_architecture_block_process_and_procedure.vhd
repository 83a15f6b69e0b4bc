package cnt is
  generic (start : integer; step : integer);
  function nxt(x : integer) return integer;
  constant first : integer := start;
end package;
package body cnt is
  function nxt(x : integer) return integer is begin return x + step; end function;
end package body;
entity tb is end entity;
architecture a of tb is
  package c1 is new work.cnt generic map (start => 10, step => 2);
begin
  b : block
    package c2 is new work.cnt generic map (start => c1.first, step => -1);
  begin
    process
      package c3 is new work.cnt generic map (start => 100, step => c2.nxt(0) * 5);
      variable v : integer := c3.first;
      procedure doit is
        package c4 is new work.cnt generic map (start => v, step => 7);
      begin
        report "c4 " & integer'image(c4.nxt(c4.first));
      end procedure;
    begin
      report "c1 " & integer'image(c1.nxt(c1.first));
      report "c2 " & integer'image(c2.nxt(c2.first));
      report "c3 " & integer'image(c3.nxt(v));
      v := 3;
      doit;
      wait;
    end process;
  end block;
end architecture;
