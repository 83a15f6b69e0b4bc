library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  type rec_t is record
    a : integer;
    v : std_logic_vector(3 downto 0);
  end record;
  type store_t is protected
    procedure put(x : integer; weight : positive := 1);
    procedure put(x : std_logic_vector);
    procedure put(r : rec_t);
    procedure get_stats(variable n : out natural; variable s : out integer);
    impure function describe(prefix : string := "store") return string;
    impure function "+"(x : integer) return integer;
  end protected;
  type store_t is protected body
    variable count : natural := 0;
    variable sum : integer := 0;
    procedure put(x : integer; weight : positive := 1) is
    begin
      count := count + weight;
      sum := sum + x * weight;
    end procedure;
    procedure put(x : std_logic_vector) is
    begin
      put(to_integer(unsigned(x)));
    end procedure;
    procedure put(r : rec_t) is
    begin
      put(r.a, 2);
      put(r.v);
    end procedure;
    procedure get_stats(variable n : out natural; variable s : out integer) is
    begin
      n := count; s := sum;
    end procedure;
    impure function describe(prefix : string := "store") return string is
    begin
      return prefix & ":" & integer'image(count) & "/" & integer'image(sum);
    end function;
    impure function "+"(x : integer) return integer is
    begin
      return sum + x;
    end function;
  end protected body;
  shared variable st : store_t;
  alias put_int is st.put [integer, positive];
begin
  process
    variable n : natural;
    variable s : integer;
  begin
    st.put(5);
    st.put(x => 7, weight => 3);
    st.put(std_logic_vector'("1010"));
    st.put(rec_t'(a => -4, v => "0011"));
    put_int(1, 1);
    st.get_stats(n, s);
    report "n=" & integer'image(n) & " s=" & integer'image(s);
    report st.describe & " " & st.describe(prefix => "S") & " plus " & integer'image(st."+"(100));
    wait;
  end process;
end;
