-- Records reached through access values: fields of every kind read and written, whole records copied and
-- compared, an array field sliced, a nested record, a record whose field bounds come from a generic of a
-- package instance, a record constrained at its allocation, and at the end a field of a released object.
package sized is
  generic (WIDTH : positive);
  type word_rec is record
    tag  : character;
    bits : bit_vector(WIDTH - 1 downto 0);
  end record;
  type word_ptr is access word_rec;
end package;

package sized4 is new work.sized generic map (WIDTH => 4);
package sized9 is new work.sized generic map (WIDTH => 9);

entity tb is
end entity;

use work.sized4;
use work.sized9;

architecture a of tb is
  type color is (red, green, blue);
  type inner_rec is record
    level : integer range -5 to 5;
    ratio : real;
  end record;
  type item_rec is record
    id     : natural;
    name   : string(1 to 6);
    hue    : color;
    flag   : boolean;
    small  : integer range 3 to 9;
    inner  : inner_rec;
    delay  : time;
  end record;
  type item_ptr is access item_rec;
  type open_rec is record
    count : natural;
    text  : string;
  end record;
  type open_ptr is access open_rec;
begin
  process
    variable p, q : item_ptr;
    variable r : item_rec;
    variable w4 : sized4.word_ptr;
    variable w9 : sized9.word_ptr;
    variable o : open_ptr;
    variable total : integer := 0;
  begin
    p := new item_rec'(id => 7, name => "abcdef", hue => green, flag => true, small => 4,
                       inner => (level => -3, ratio => 1.5), delay => 3 ns);
    q := new item_rec;
    report "default q: " & integer'image(q.id) & " " & color'image(q.hue) & " " & boolean'image(q.flag)
      & " " & integer'image(q.small) & " " & integer'image(q.inner.level) & " " & time'image(q.delay);
    q.all := p.all;
    q.name(2 to 4) := "XYZ";
    q.inner.level := q.inner.level + 8;
    q.hue := color'succ(q.hue);
    report "q: " & integer'image(q.id) & " " & q.name & " " & q.name(3 to 5) & " " & color'image(q.hue)
      & " " & integer'image(q.inner.level) & " " & real'image(q.inner.ratio);
    report "equal " & boolean'image(p.all = q.all) & " " & boolean'image(p.inner = (level => -3, ratio => 1.5));
    r := q.all;
    r.id := r.id * 3;
    p.all := r;
    for i in p.name'range loop
      total := total + character'pos(p.name(i)) * i;
    end loop;
    report "p: " & integer'image(p.id) & " " & p.name & " total " & integer'image(total)
      & " " & time'image(p.delay + q.delay);
    w4 := new sized4.word_rec'(tag => 'a', bits => "1010");
    w9 := new sized9.word_rec'(tag => 'b', bits => "110000011");
    w9.bits(3 downto 0) := w4.bits;
    report "words " & w4.tag & " " & to_string(w4.bits) & " " & w9.tag & " " & to_string(w9.bits)
      & " " & integer'image(w9.bits'length);
    o := new open_rec'(count => 3, text => "hello");
    o.text(1) := 'J';
    report "open " & integer'image(o.count) & " " & o.text & " " & integer'image(o.text'length);
    deallocate(p);
    q.small := 10 - q.small;
    report "small " & integer'image(q.small);
    p := q;
    deallocate(q);
    report "stale " & integer'image(p.inner.level);
    wait;
  end process;
end architecture;
