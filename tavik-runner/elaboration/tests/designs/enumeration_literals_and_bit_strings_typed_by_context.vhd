-- Enumeration and character literals shared by user types, STD_ULOGIC and CHARACTER, sized bit-string
-- literals, overloads on a subtype of STD_LOGIC_VECTOR against UNSIGNED, predefined MAXIMUM of an enumeration.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  type st is (idle, run, '0');
  type mode is (idle, stop, '1', '0');
  type st_arr is array (natural range <>) of st;
  type mode_arr is array (0 to 2) of mode;
  subtype byte is std_logic_vector(7 downto 0);
  function h(x : byte) return integer is begin return 1; end;
  function h(x : unsigned) return integer is begin return 2; end;
  function k(x : integer) return string is begin return "int"; end;
  function k(x : real) return string is begin return "real"; end;
  function to_v(x : integer) return unsigned is begin return to_unsigned(x, 4); end;
  function to_v(x : integer) return std_logic_vector is begin return std_logic_vector(to_unsigned(x, 4)); end;
  signal s : std_logic := '1';
  signal bs : byte := x"5A";
  signal m : mode := idle;
begin
  process
    variable sa : st_arr(0 to 2) := (idle, run, '0');
    variable ma : mode_arr := ('1', idle, stop);
    variable u : unsigned(7 downto 0) := x"10";
    variable slv : std_logic_vector(3 downto 0);
    variable uu : unsigned(3 downto 0);
    variable a, b : std_logic := '0';
    variable bv : bit_vector(7 downto 0) := x"81";
    variable w : std_logic_vector(11 downto 0);
  begin
    case sa(1) is when idle => report "i"; when run => report "run"; when '0' => report "z"; end case;
    case ma(0) is when idle | stop => report "m"; when '1' => report "one"; when '0' => null; end case;
    if sa = (idle, run, '0') then report "sa eq"; end if;
    if ma(1) = idle and m = idle then report "m idle"; end if;
    report integer'image(h(bs)) & integer'image(h(u)) & k(1) & k(1.0);
    slv := to_v(5); uu := to_v(6);
    report to_string(slv) & to_string(uu);
    if s then report "cond"; end if;
    case std_logic_vector'(a & b) is when "00" => report "case cat"; when others => null; end case;
    if (s ?= '1') = '1' then report "match"; end if;
    report to_string(u + 1) & " " & to_string('0' & u) & " " & integer'image(to_integer(unsigned'(x"AB")));
    report to_string(bv sll 1) & " " & to_string(bv rol 1) & " " & to_string(u srl 2);
    w := 12x"AB"; report to_string(w);
    w := 12sx"F"; report to_string(w);
    w := 12d"100"; report to_string(w);
    report to_string(maximum(3, 7)) & st'image(maximum(idle, run)) & to_string(minimum(u, x"05"));
    report mode'image(mode'val(2)) & st'image(st'value("RUN")) & to_string(mode'succ(idle));
    report to_string(u = 16) & to_string(16 = u) & to_string(u < 17);
    report to_string(std_match(std_logic_vector'("1-"), "10"));
    report to_string(resize(u, 12)) & to_string(u(3 downto 0) & x"F");
    wait;
  end process;
end;
