library ieee;
use ieee.std_logic_1164.all;
entity tb is end entity;
architecture a of tb is
  procedure drive generic (type t; function img (x : t) return string)
    parameter (signal s : out t; values : in t; tag : string) is
  begin
    s <= values;
    report tag & " drives " & img(values);
  end procedure;
  function count_down generic (type t; function pred (x : t) return t; function is_zero (x : t) return boolean)
    parameter (x : t) return natural is
  begin
    if is_zero(x) then return 0; end if;
    return 1 + count_down(pred(x));
  end function;
  function dec (x : integer) return integer is begin return x - 1; end function;
  function zero (x : integer) return boolean is begin return x <= 0; end function;
  function slv_img (x : std_logic_vector) return string is begin return to_string(x); end function;
  signal v : std_logic_vector(3 downto 0) := "0000";
  signal n : integer := 0;
begin
  process
    procedure drive_slv is new drive generic map (t => std_logic_vector, img => slv_img);
    procedure drive_int is new drive generic map (t => integer, img => integer'image);
    function steps is new count_down generic map (t => integer, pred => dec, is_zero => zero);
  begin
    drive_slv(v, "1010", "slv");
    drive_int(n, steps(6), "int");
    wait for 1 ns;
    report to_string(v) & " " & integer'image(n);
    assert v = "1010" and n = 6 severity failure;
    wait;
  end process;
end architecture;
