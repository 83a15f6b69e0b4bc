-- Overloads told apart by their result type alone, chosen by the context.
package retov_pkg is
  function val return integer;
  function val return real;
  function val return boolean;
  procedure log (msg : string);
  procedure log (msg : string; level : natural);
end;
package body retov_pkg is
  function val return integer is begin return 1; end;
  function val return real is begin return 1.0; end;
  function val return boolean is begin return true; end;
  procedure log (msg : string) is begin report msg; end;
  procedure log (msg : string; level : natural) is begin report msg & integer'image(level); end;
end;
use work.retov_pkg.all;
entity retov is end;
architecture a of retov is
  type arr_t is array (0 to 3) of real;
  constant ARR : arr_t := (others => 0.5);
begin
  process
    variable i : integer;
    variable r : real;
  begin
    i := val;
    r := val + ARR(val);
    if val then log("yes"); log("lvl", val); end if;
    r := real(integer'(val)) * val;
    wait;
  end process;
end;
