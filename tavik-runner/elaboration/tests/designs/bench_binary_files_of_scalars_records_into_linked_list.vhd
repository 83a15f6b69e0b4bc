package rec_pkg is
  type sample_t is record
    id    : natural;
    value : integer;
    flag  : boolean;
    tag   : character;
  end record;
  type sample_file is file of sample_t;
  type int_file is file of integer;
  type bv_file is file of bit_vector;
  type real_file is file of real;
  type node_t;
  type node_ptr is access node_t;
  type node_t is record
    s    : sample_t;
    nxt : node_ptr;
  end record;
end package;

use work.rec_pkg.all;
entity writer is
  generic (fname : string; n : positive);
  port (done : out boolean);
end entity;
architecture a of writer is
begin
  process
    file f : sample_file;
    variable st : file_open_status;
  begin
    file_open(st, f, fname, write_mode);
    assert st = open_ok report "open failed" severity failure;
    for i in 0 to n - 1 loop
      write(f, (id => i, value => i * i - 7, flag => (i mod 2 = 0), tag => character'val(65 + i)));
    end loop;
    file_close(f);
    done <= true;
    wait;
  end process;
end architecture;

use work.rec_pkg.all;
entity tb is end entity;
architecture sim of tb is
  signal wdone : boolean := false;
  constant N : positive := 6;
begin
  w : entity work.writer generic map ("samples.bin", N) port map (done => wdone);

  process
    file fi : int_file;
    file fb : bv_file;
    file fr : real_file;
    file fs : sample_file;
    variable head, tail, p, q : node_ptr := null;
    variable s : sample_t;
    variable iv, cnt, sum : integer := 0;
    variable bv : bit_vector(7 downto 0);
    variable len : natural;
    variable r : real;
  begin
    -- integers
    file_open(fi, "ints.bin", write_mode);
    for i in -3 to 3 loop write(fi, i * 1000); end loop;
    write(fi, integer'high); write(fi, integer'low);
    file_close(fi);
    file_open(fi, "ints.bin", read_mode);
    while not endfile(fi) loop
      read(fi, iv); cnt := cnt + 1;
      report "int " & integer'image(cnt) & " = " & integer'image(iv);
    end loop;
    file_close(fi);
    -- bit vectors of varying length
    file_open(fb, "bv.bin", write_mode);
    write(fb, bit_vector'("1010"));
    write(fb, bit_vector'(x"A5"));
    write(fb, bit_vector'("110"));
    file_close(fb);
    file_open(fb, "bv.bin", read_mode);
    while not endfile(fb) loop
      bv := (others => '0');
      read(fb, bv, len);
      report "bv len " & integer'image(len) & " " & to_string(bv);
    end loop;
    file_close(fb);
    -- reals
    file_open(fr, "r.bin", write_mode);
    write(fr, 3.25); write(fr, -1.0e-3); write(fr, 6.02e23);
    file_close(fr);
    file_open(fr, "r.bin", read_mode);
    while not endfile(fr) loop
      read(fr, r); report "real " & real'image(r);
    end loop;
    file_close(fr);
    -- records into a linked list
    wait until wdone;
    file_open(fs, "samples.bin", read_mode);
    while not endfile(fs) loop
      read(fs, s);
      p := new node_t'(s => s, nxt => null);
      if head = null then head := p; else tail.nxt := p; end if;
      tail := p;
    end loop;
    file_close(fs);
    -- remove odd ids
    p := head; q := null;
    while p /= null loop
      if p.s.id mod 2 = 1 then
        if q = null then head := p.nxt; else q.nxt := p.nxt; end if;
        tail := p.nxt;
        deallocate(p);
        assert p = null report "deallocate left pointer" severity error;
        p := tail;
      else
        q := p; p := p.nxt;
      end if;
    end loop;
    p := head; sum := 0;
    while p /= null loop
      report "node " & integer'image(p.s.id) & " v=" & integer'image(p.s.value) &
        " flag=" & boolean'image(p.s.flag) & " tag=" & p.s.tag;
      sum := sum + p.s.value;
      q := p; p := p.nxt; deallocate(q);
    end loop;
    report "sum " & integer'image(sum);
    deallocate(p);  -- null is fine
    wait;
  end process;
end architecture;
