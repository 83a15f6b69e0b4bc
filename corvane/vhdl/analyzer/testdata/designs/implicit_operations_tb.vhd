-- implicit operations of VHDL-2008 on user types and the vectors of STD
use std.textio.all;

entity implicit_tb is
end entity;

architecture tb of implicit_tb is
  type state_t is (idle, load, run, halt);
  type my_bits_t is array (natural range <>) of bit;
  type level_t is range 0 to 100;
  type volts_t is range 0 to 1000 units mv; v = 1000 mv; end units;
  type state_vec_t is array (natural range <>) of state_t;
  signal clk_b : boolean := false;
  signal b1, b2 : bit := '0';
  signal st : state_t := idle;
  constant BYTE_RANGE : natural := 3;
  subtype low_r is natural range 0 to BYTE_RANGE;
begin
  clk_b <= not clk_b after 5 ns;

  edge : process (clk_b)
  begin
    if rising_edge(clk_b) then
      st <= state_t'succ(st) when st /= halt else idle;
    end if;
  end process;

  main : process
    variable l : line;
    variable mb : my_bits_t(7 downto 0) := "10100101";
    variable bv : bit_vector(7 downto 0) := x"3C";
    variable bvec : boolean_vector(0 to 3) := (true, false, true, true);
    variable iv : integer_vector(0 to 4) := (5, 2, 9, 1, 7);
    variable rv : real_vector(0 to 1) := (1.5, -2.0);
    variable tv : time_vector(0 to 1) := (1 ns, 3 ns);
    variable sv : state_vec_t(0 to 2) := (run, idle, halt);
    variable lv : level_t := 42;
    variable vv : volts_t := 300 mv + 1 mv;
    variable ok : boolean;
    variable t : time;
    variable r : real;
    variable rb : bit_vector(7 downto 0);
    variable s5 : string(1 to 5);
    file f : text;
    variable fs : file_open_status;
  begin
    write(l, to_string(st) & " " & to_string(mb) & " " & to_string(lv) & " " & to_string(vv) & " " & to_string(maximum(idle, run)));
    writeline(output, l);
    write(l, to_string(maximum(iv)) & " " & to_string(minimum(iv)) & " " & to_string(maximum(sv)) & " " & to_string(minimum(rv)) & " " & to_string(maximum(tv)));
    writeline(output, l);
    write(l, to_string(and bvec) & " " & to_string(or bv) & " " & to_string(xor mb) & " " & to_string(bv sll 2) & " " & to_string(bv sra 1) & " " & to_string(bv rol 3));
    writeline(output, l);
    write(l, to_hstring(bv) & " " & to_ostring(bv) & " " & to_bstring(bv) & " " & boolean'image((bvec(1 to 2) and bvec(2 to 3)) = (false, true)));
    writeline(output, l);
    if b1 ?= b2 then
      write(l, string'("match "));
    end if;
    if not b1 then
      write(l, string'("b1 low "));
    end if;
    write(l, to_string(b1 ?/= b2) & " " & to_string(mb ?= "10100101") & " " & to_string(mb(7 downto 4) & mb(3 downto 0) = mb));
    writeline(output, l);
    write(l, to_string(3.14159, 3) & " " & to_string(2.5e-3, "%e") & " " & to_string(10 us, ns) & " " & justify("ab", right, 5) & "|");
    writeline(output, l);
    write(l, string'("x") < string'("y"));
    write(l, ' ');
    write(l, bv'subtype'(low_r => '1', others => '0') = bit_vector'("11110000"));
    write(l, ' ');
    write(l, to_string(my_bits_t'("01") & '1' & mb(1)));
    writeline(output, l);
    l := new string'("16 ns 2.5 1010_1010 AB 7");
    read(l, t, ok);
    read(l, r, ok);
    read(l, rb, ok);
    hread(l, rb, ok);
    oread(l, rb(2 downto 0), ok);
    write(l, time'image(t) & " " & real'image(r) & " " & to_string(rb) & " " & boolean'image(ok));
    writeline(output, l);
    file_open(fs, f, "implicit_operations.txt", write_mode);
    write(l, string'("line one"));
    writeline(f, l);
    flush(f);
    file_close(f);
    file_open(fs, f, "implicit_operations.txt", read_mode);
    readline(f, l);
    read(l, s5);
    write(l, s5 & " " & boolean'image(endfile(f)));
    writeline(output, l);
    file_close(f);
    write(l, to_string(std.env.resolution_limit) & " " & level_t'image(level_t'high) & " " & volts_t'image(vv) & " " & integer'image(volts_t'pos(1 v)));
    writeline(output, l);
    outer : for i in 0 to 3 loop
      inner : while true loop
        next outer when i = 1;
        exit outer when i = 3;
        exit inner;
      end loop inner;
      write(l, i);
    end loop outer;
    writeline(output, l);
    wait for 30 ns;
    write(l, to_string(st));
    writeline(output, l);
    std.env.finish;
  end process;
end architecture;
