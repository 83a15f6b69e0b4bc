entity tb is end;
architecture a of tb is
  type sp is access string;
  type spp is access sp;
  type sp_arr is array (natural range <>) of sp;
  type int_p is access integer;
  type rec_t is record
    k : natural;
    s : sp;
    vals : integer_vector(0 to 2);
  end record;
  type rec_p is access rec_t;
  subtype word is bit_vector(7 downto 0);
  type word_p is access word;
  type mat is array (natural range <>, natural range <>) of integer;
  type mat_p is access mat;
begin
  process
    variable a, b : sp;
    variable pp : spp;
    variable tbl : sp_arr(0 to 3);
    variable ip1, ip2 : int_p;
    variable r : rec_p;
    variable w : word_p;
    variable m : mat_p;
    variable total : integer := 0;
  begin
    a := new string(1 to 3);
    report "default char pos " & integer'image(character'pos(a(1))) & " len " & integer'image(a'length);
    a.all := "xyz";
    b := a;
    b(2) := '#';
    report "alias through copy: " & a.all & " eq " & boolean'image(a = b);
    b := new string'(a.all);
    report "deep copy eq " & boolean'image(a = b) & " content eq " & boolean'image(a.all = b.all);
    pp := new sp'(a);
    report "pp " & pp.all.all & " " & pp.all(3);
    for i in tbl'range loop
      tbl(i) := new string'(integer'image(i * 111));
    end loop;
    for i in tbl'reverse_range loop
      report "tbl(" & integer'image(i) & ")=" & tbl(i).all & " len " & integer'image(tbl(i)'length);
    end loop;
    ip1 := new integer'(5);
    ip2 := new integer;
    report "ip2 default " & integer'image(ip2.all);
    ip2.all := ip1.all * 3;
    report "ip " & integer'image(ip1.all + ip2.all);
    r := new rec_t'(k => 4, s => new string'("rec"), vals => (7, 8, 9));
    r.vals(1) := r.vals(0) + r.vals(2);
    report "rec " & integer'image(r.k) & " " & r.s.all & " " & integer'image(r.vals(1)) & " slen " & integer'image(r.s'length);
    w := new word;
    w.all := x"3C";
    w(0) := '1';
    report "word " & to_string(w.all) & " high " & integer'image(w'high) & " " & to_hstring(w.all(7 downto 4));
    m := new mat(0 to 1, 1 to 3);
    for i in m'range(1) loop
      for j in m'range(2) loop
        m(i, j) := i * 10 + j;
        total := total + m(i, j);
      end loop;
    end loop;
    report "mat total " & integer'image(total) & " len2 " & integer'image(m'length(2)) & " m(1,3) " & integer'image(m(1, 3));
    deallocate(pp);
    report "pp null " & boolean'image(pp = null) & " a still " & a.all;
    a.all := "abcd";
    report "unreachable";
    wait;
  end process;
end;
