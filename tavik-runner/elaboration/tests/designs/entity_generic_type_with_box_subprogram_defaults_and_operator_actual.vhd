package ops is
  function combine(a, b : integer) return integer;
  function combine(a, b : real) return real;
end package;
package body ops is
  function combine(a, b : integer) return integer is begin return a * 10 + b; end function;
  function combine(a, b : real) return real is begin return a + b / 10.0; end function;
end package body;

entity folder is
  generic (
    type t;
    INIT : t;
    function combine(a, b : t) return t is <>;
    function image(x : t) return string
  );
  port (done : out boolean);
end entity;
architecture a of folder is
  type arr_t is array (1 to 3) of t;
begin
  process
    variable acc : t := INIT;
  begin
    for i in 1 to 3 loop
      acc := combine(acc, INIT);
    end loop;
    report "folded " & image(acc);
    done <= true;
    wait;
  end process;
end architecture;

use work.ops.all;
entity tb is end;
architecture a of tb is
  function int_image(x : integer) return string is begin return integer'image(x); end function;
  function real_image(x : real) return string is begin return real'image(x); end function;
  function combine(a, b : string) return string is begin return a & b; end function;
  function str_image(x : string) return string is begin return '"' & x & '"'; end function;
  signal d1, d2, d3 : boolean;
begin
  u1 : entity work.folder generic map (t => integer, INIT => 2, image => int_image) port map (d1);
  u2 : entity work.folder generic map (t => real, INIT => 1.0, image => real_image) port map (d2);
  u3 : entity work.folder generic map (t => integer, INIT => 1, combine => "+", image => int_image) port map (d3);
  process
  begin
    wait until d1 and d2 and d3;
    report "all done";
    wait;
  end process;
end;
