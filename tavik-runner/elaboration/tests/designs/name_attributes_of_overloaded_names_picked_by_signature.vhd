-- Name attributes of overloaded subprograms, operators and enumeration literals whose prefix a
-- signature picks.
entity tb is end;
architecture arch of tb is
  type light is (red, amber, green);
  type paint is (red, blue);
  function f (x : integer) return integer is begin return x; end;
  function f (x : bit) return bit is begin return x; end;
  procedure g (x : integer) is begin end;
  procedure g (x : integer; y : bit) is begin end;
  function "and" (a : integer; b : integer) return integer is begin return a; end;
begin
  process
    procedure local (s : string) is begin end;
    procedure local (n : natural) is begin end;
  begin
    report f[integer return integer]'simple_name & " " & f[bit return bit]'path_name;
    report g[integer]'simple_name & " " & g[integer, bit]'instance_name;
    report "and"[integer, integer return integer]'simple_name & " " & "and"[integer, integer return integer]'path_name;
    report red[return paint]'simple_name & " " & red[return light]'simple_name;
    report local[string]'path_name & " " & local[natural]'instance_name;
    wait;
  end process;
end;
